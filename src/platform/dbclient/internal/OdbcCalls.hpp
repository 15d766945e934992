#pragma once
// The CLI calls over the unixODBC driver manager, with the signatures of
// CallLevelInterface.hpp. dbclient's cli:: functions forward to these; the test double
// calls them when no failure is scripted. Internal to the CLI layer.

#include "CallLevelInterface.hpp"

namespace cli::real {
TALMORAN_CLI_CALLS(TALMORAN_CLI_DECLARE_CALL)
} // namespace cli::real
