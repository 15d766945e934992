#pragma once
// The directory scan over the ODBC data sources, with the signatures of DirectoryApi.hpp.
// dbclient's admin:: directory calls forward to these; the test double calls them when no
// failure is scripted. Internal to the CLI layer.

#include "DirectoryApi.hpp"

namespace admin::real {
TALMORAN_DIRECTORY_CALLS(TALMORAN_DIRECTORY_DECLARE_CALL)
} // namespace admin::real
