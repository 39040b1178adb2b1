#pragma once

#include <QPointer>

#include <memory>

#include "foundation/debug/n_cst_debug.h"
#include "foundation/windows/w_frame.h"

struct application_object {
  QString appname;
  QString displayname;
};

// What a program is called, where its settings are, who is logged on, and which frame it has.
class n_cst_appmanager {
 public:
  explicit n_cst_appmanager(application_object& application);
  virtual ~n_cst_appmanager();

  // The one that exists, for the foundation's own use.
  static n_cst_appmanager& instance();

  // Opens the window registered as "w_logon"; 1 or more when the user has logged on.
  int of_logondlg();
  // Connects SQLCA.
  int pfc_logon(const QString& userid, const QString& password);
  QString of_getuserid() const { return userid_; }

  // These show the windows registered as "w_splash" and "w_about".
  void of_splash(int seconds);
  void of_about();

  w_frame* of_getframe() const { return frame_; }
  void of_setframe(w_frame* frame) { frame_ = frame; }
  void of_setdebug(bool on);
  void of_setversion(const QString& version) { is_version = version; }

  application_object& iapp_object;
  QString is_title;
  QString is_userinifile;
  QString is_userkey;
  QString is_helpfile;
  QString is_logo;
  QString is_copyright;
  QString is_version;
  QString is_default_userid;  // proposed until someone has logged on
  std::unique_ptr<n_cst_debug> inv_debug;

 protected:
  QString logon_key() const { return is_userkey + "\\logon"; }

 private:
  QString userid_;
  QPointer<w_frame> frame_;
  std::unique_ptr<w_master> splash_;
};
