/*
 * Passes addresses to os::shell_open and checks both its answer and the links that were opened, in
 * order.
 */
#include "runtime/os/shell.h"

#include <gmock/gmock.h>

#include "tests/support/opened_links.h"
#include "tests/support/printers.h"

TEST(shell, opens_web_and_mail_links_and_nothing_else) {
  opened_links links;
  for (const char* address : {"https://example.org/a?b=c", "www.example.org", "mailto:help@example.org"}) {
    EXPECT_TRUE(os::shell_open(address)) << address;
  }
  for (const char* address : {"", "/bin/sh", "file:///bin/sh"})
    EXPECT_FALSE(os::shell_open(address)) << address;
  // The bare www address gains a scheme, and the refused ones leave no entry.
  EXPECT_THAT(links.addresses, testing::ElementsAre("https://example.org/a?b=c", "http://www.example.org",
                                                    "mailto:help@example.org"));
}
