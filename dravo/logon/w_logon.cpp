/*
 * Runs the logon dialog on a form of one row. open() fills the row, pfc_default() checks the
 * entries, and attempt() connects through ipo_source and then either asks again or closes. The
 * user id, the password and the return code go back to the opener in inv_logonattrib. The company
 * details are read in closed(), as they need the connection.
 */
#include "dravo/logon/w_logon.h"

#include "dravo/application/dravo_n_cst_appmanager.h"
#include "dravo/logon/company_details.h"
#include "runtime/os/profile.h"
#include "runtime/sql/source.h"
#include "runtime/ui/dialogs.h"
#include "runtime/ui/pictures.h"
#include "runtime/ui/units.h"

namespace {

using namespace dw;

constexpr box form_place{0, 0, 2725, 1084};
const QString form_picture = "login.bmp";
const typeface title_font{.points = 11, .bold = true};

// There is no SELECT here: open() adds the rows. The user sees s_db_desc, while the form stores
// s_db.
const definition d_list_logon_db{
    .columns = {{"s_db_desc", text(40)}, {"s_db", text(20)}},
    .detail = {.height = 76, .objects = {column("s_db_desc", {14, 4, 0, 68}).filling()}},
};

// The white title lies 4 units to the right of the navy one and 4 below it, as a shadow, so both
// must be given the same text and be moved together.
const definition d_logon{
    .columns = {{"s_password", text(20)}, {"s_userid", text(20)}, {"s_database", text(20)}},
    .style = presentation::form,
    .detail =
        {.height = form_place.height,
         .objects =
             {
                 picture(form_picture, form_place),
                 label({}, {922, 908, 1740, 88}).named("t_title2").font(title_font).color(colors::white),
                 label({}, {918, 904, 1740, 88}).named("t_title1").font(title_font).color(colors::navy),
                 label("v 2.30", {918, 812, 183, 60}).named("st_version"),
                 column("s_database", {1170, 410, 485, 76})
                     .field(10)
                     .edited_as(dropdown(d_list_logon_db, "s_db_desc", "s_db", 180)),
                 column("s_userid", {1170, 512, 485, 76}).field(20),
                 column("s_password", {1170, 616, 485, 76}).field(30).edited_as(password()),
             }},
};

}  // namespace

w_logon::w_logon()
    : pfc_w_logon("Examora", form_place.width, form_place.height),
      picture_ahead(ui::draw_picture_ahead(form_picture, ui::pixels(form_place).size(), devicePixelRatio())),
      dw_logon(this, form_place, d_logon) {
  setWindowFlag(Qt::FramelessWindowHint);
  cb_ok.setDefault(true);
}

void w_logon::open() {
  pfc_w_logon::open();
  of_center();
  const QString company = os::profilestring(gnv_app->is_userinifile, "COMPANY", "Name");
  dw_logon.modify("t_title1").content = company;
  dw_logon.modify("t_title2").content = company;

  // The sources are added before the form's row, because that row takes the first of them as its
  // default. is_db and is_db_desc run in parallel and count from 0, whereas rows count from 1.
  datastore* sources = dw_logon.getchild("s_database");
  for (int index = 0; index < gnv_app->is_db.size(); ++index)
    sources->appendrow({gnv_app->is_db_desc[index], gnv_app->is_db[index]});
  dw_logon.appendrow(
      {gnv_app->of_getdefaultpassword(), inv_logonattrib.is_userid, sources->getitem(1, "s_db")});
  ask_again("s_password");
}

void w_logon::pfc_default() {
  // Moves the entry still being typed into the row; without this, getitem() would give the former
  // value.
  if (dw_logon.accepttext() != success) return;
  const QString userid = dw_logon.getitem(1, "s_userid").to_string();
  const QString typed = dw_logon.getitem(1, "s_password").to_string();
  if (userid.isEmpty()) {
    messagebox(inv_logonattrib.is_appname, "Please enter a User ID to logon.", box_icon::exclamation);
    return ask_again("s_userid");
  }
  if (typed.isEmpty()) {
    messagebox(inv_logonattrib.is_appname, "Please enter a password to logon.", box_icon::exclamation);
    return ask_again("s_password");
  }
  // With no object to connect through, OK ends like Cancel.
  if (!inv_logonattrib.ipo_source) return pfc_cancel();
  // If no source is chosen, SQLCA keeps the one it has.
  if (const auto source = dw_logon.getitemstring(1, "s_database")) SQLCA->is_data_source = *source;
  attempt(userid, gnv_app->of_databasepassword(userid, typed));
}

// The counter holds the tries that are left. From 3, the first two failures bring it to 2 and 1
// and ask again; the third brings it to 0 and closes with `failure`. `password` is the one made
// for the database, not the one typed.
void w_logon::attempt(const QString& userid, const QString& password) {
  --ii_logonattempts;
  const bool connected = inv_logonattrib.ipo_source->pfc_logon(userid, password) >= success;
  if (!connected && ii_logonattempts > 0) {
    messagebox("Login", refusal());
    dw_logon.setitem(1, "s_password", "");
    return ask_again("s_password");
  }
  // Set before close(), as closed() decides by this code.
  inv_logonattrib.ii_rc = connected ? success : failure;
  inv_logonattrib.is_userid = userid;
  inv_logonattrib.is_password = password;
  close();
}

// The two known causes get their own text, and any other shows the database's message. Both
// arguments go into one arg() call, so that a "%2" inside a source name is not taken for a place
// to fill.
QString w_logon::refusal() const {
  if (SQLCA->refused()) return "The User Id or Password is incorrect.";
  if (!SQLCA->unknown_source()) return SQLCA->sqlerrtext;
  return QString(
             "The data source %1 is not set up on this workstation. This command adds it, with the database "
             "server's name in place of SERVER:\n\nexamora-setup --source-only --server SERVER --source "
             "\"%1\"\n\nWhere the server listens on a port other than %2, add --port and its number.")
      .arg(SQLCA->is_data_source, QString::number(sql::server_address().port));
}

void w_logon::ask_again(const QString& column) {
  dw_logon.setFocus();
  dw_logon.setcolumn(column);
}

void w_logon::closed() {
  // The window also closes after the last failed try, when there is no connection to read from.
  if (inv_logonattrib.ii_rc == success) load_company_details();
}
