#pragma once

#include <QStringList>

#include <optional>

#include "foundation/application/n_cst_appmanager.h"
#include "foundation/application/n_tr.h"
#include "foundation/datawindow/u_dw.h"

// The one user whose database password is derived from the typed one.
inline const QString built_in_user = QStringLiteral("dravo");

// The program's settings, its start-up and its key generator.
class dravo_n_cst_appmanager : public n_cst_appmanager {
 public:
  static constexpr int sqlcode_not_found = sql::not_found;
  static constexpr int sqlcode_success = sql::ok;
  static constexpr int sqlcode_error = sql::error;

  explicit dravo_n_cst_appmanager(application_object& application);
  ~dravo_n_cst_appmanager() override;

  // Profile, logon and frame. After a `failure` the user has been told, and the program ends.
  int pfc_open();
  void pfc_close();

  // The first of `count` consecutive new ids, as text; empty when the counter cannot be read or moved.
  // It does not commit: the counter stays locked until the caller ends the transaction.
  QString of_generate_key(const QString& as_key_name, int count = 1);

  // Raises the counter above the highest id that the modified rows bring along in `column`, as from a file.
  // It never lowers it, and does not commit.
  int of_raise_key(const QString& as_key_name, const dw::datastore& rows, const QString& column);

  // For `pfc_preupdate`: after `of_raise_key`, gives each modified row whose `column` is null a new id, in
  // row order.
  int of_generate_keys(const QString& as_key_name, dw::datastore& rows, const QString& column);

  int of_setlistviewstyle(const std::optional<QString>& as_listviewstyle);
  QString of_getlistviewstyle() const { return is_list_view_style; }

  // What the database knows as the password of a user who types this one; empty when that fails.
  QString of_databasepassword(const QString& userid, const QString& typed) const;
  QString of_getdefaultpassword() const;

  n_tr* const inv_trans = SQLCA;
  QPointer<w_frame> iw_current_frame;
  QString is_z_report_password;
  QStringList is_db;
  QStringList is_db_desc;

  // Read at logon; null when not set.
  std::optional<QString> is_com_addr1, is_com_addr2, is_com_addr3;
  std::optional<QString> is_com_postal_addr1, is_com_postal_addr2, is_com_postal_addr3;
  std::optional<QString> is_com_short_name, is_com_holding_name, is_com_name;
  std::optional<QString> is_abn, is_acn, is_com_phone, is_com_fax;
  QString is_db_version;

 private:
  QString setting(const QString& key, const QString& fallback = {}) const;
  void read_data_sources();

  QString is_list_view_style;
  std::unique_ptr<w_frame> frame_window_;
};

extern dravo_n_cst_appmanager* gnv_app;
