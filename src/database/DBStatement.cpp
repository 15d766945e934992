/*
 * Stores the SQL text, with zero result columns until setNumResultColumns is called.
 */
#include "DBStatement.hpp"

DBStatement::DBStatement(const char* sqlText) : sqlText_(sqlText), numResultColumns_(0) {}

DBStatement::~DBStatement() = default;
