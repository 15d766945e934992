// The product's CLI: every call goes straight to the driver manager.
#include "CallLevelInterface.hpp"

#include "OdbcCalls.hpp"

namespace cli {

#define TALMORAN_FORWARD_CALL(name, parameters, arguments, diagnosed)                                        \
    SQLRETURN name parameters                                                                                \
    {                                                                                                        \
        return real::name arguments;                                                                         \
    }
TALMORAN_CLI_CALLS(TALMORAN_FORWARD_CALL)
#undef TALMORAN_FORWARD_CALL

} // namespace cli
