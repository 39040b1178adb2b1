#pragma once

#include "foundation/windows/w_response.h"

class n_cst_appmanager;

struct n_cst_logonattrib {
  int ii_rc = no_action;  // 1 when logged on, 0 when cancelled, -1 after the last attempt
  QString is_userid;
  QString is_password;
  QString is_appname;
  n_cst_appmanager* ipo_source = nullptr;
};

// What the application manager expects of a program's logon dialog.
class pfc_w_logon : public w_response {
 public:
  using w_response::w_response;

  n_cst_logonattrib inv_logonattrib;
  int ii_logonattempts = 3;
};
