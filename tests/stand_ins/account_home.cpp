// Loaded ahead of the C library, this makes the password database give the real user id the home folder
// in $EXAMORA_ACCOUNT_HOME. A test can then see where a program and the ODBC driver manager look for the
// user's files without writing in the account's real home.
#include <dlfcn.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace {

template <class Function>
Function* next(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void move_home(passwd* found, uid_t user) {
  const char* home = std::getenv("EXAMORA_ACCOUNT_HOME");
  if (found && home && user == getuid()) found->pw_dir = const_cast<char*>(home);
}

}  // namespace

extern "C" int getpwuid_r(uid_t user, passwd* entry, char* strings, std::size_t size, passwd** found) {
  static auto* const real = next<int(uid_t, passwd*, char*, std::size_t, passwd**)>("getpwuid_r");
  const int result = real(user, entry, strings, size, found);
  if (result == 0) move_home(*found, user);
  return result;
}

extern "C" passwd* getpwuid(uid_t user) {
  static auto* const real = next<passwd*(uid_t)>("getpwuid");
  passwd* found = real(user);
  move_home(found, user);
  return found;
}
