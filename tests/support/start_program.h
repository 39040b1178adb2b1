#pragma once

#include "dravo/application/dravo.h"
#include "tests/support/scripted_user.h"

// Those of all the libraries, as main() does.
void register_classes();

// Ends `program` if it runs, starts it anew and goes through its logon dialog.
void start_program(std::unique_ptr<dravo>& program, scripted_user& user, const QString& userid,
                   const QString& password);
