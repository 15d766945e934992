// A small program linked with the double: allocates an environment and a connection and
// prints the return codes, so a test can script failures through TALMORAN_CLI_FAIL.
#include <cstdio>

#include "CallLevelInterface.hpp"

int main()
{
    cli::SQLHENV env = nullptr;
    const int envRc = cli::SQLAllocEnv(&env);
    cli::SQLHDBC dbc = nullptr;
    const int dbcRc = env ? cli::SQLAllocConnect(env, &dbc) : -2;
    std::printf("SQLAllocEnv=%d SQLAllocConnect=%d\n", envRc, dbcRc);
    if (dbc) cli::SQLFreeConnect(dbc);
    if (env) cli::SQLFreeEnv(env);
    return envRc == 0 ? 0 : 3;
}
