#pragma once

#include <gmock/gmock.h>

#include "dravo/application/dravo.h"
#include "tests/support/act.h"
#include "tests/support/scripted_user.h"
#include "tests/support/test_database.h"

// The real program on a fresh database, for a suite that is run ON_BOTH_ENGINES. A DataWindow that is
// asked for a column it lacks, or given a bad expression, fails the test.
class app_test : public testing::TestWithParam<sql::engine> {
 protected:
  app_test();
  ~app_test() override;

  // Logs on as the built-in user. A suite that does otherwise overrides this.
  void SetUp() override { log_on(); }

  // Starts the program anew and goes through its logon dialog.
  void log_on(const QString& userid = test_database::user,
              const QString& password = test_database::typed_password);

  w_frame& frame() const { return *gnv_app->iw_current_frame; }

  template <class Sheet>
  Sheet& open_sheet() {
    w_sheet* opened = frame().opensheet(std::make_unique<Sheet>());
    settle();
    return static_cast<Sheet&>(*opened);
  }

  // Makes the next statement that contains `part` fail, once. "COMMIT" is the commit.
  static void fail_once(const QString& part);

  test_database db{GetParam()};
  scripted_user user;
  std::unique_ptr<dravo> program;

 private:
  QtMessageHandler previous_handler_;
};

// For a suite whose subject has nothing to do with the engine.
#define ON_EMBEDDED_ENGINE(suite) \
  INSTANTIATE_TEST_SUITE_P(, suite, testing::Values(sql::engine::sqlite), testing::PrintToStringParamName())
