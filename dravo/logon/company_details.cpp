/*
 * Copies rows of system_parameters into gnv_app through SQLCA, which must be connected by then. A
 * table pairs each parameter with the member it fills and the message for a failed read, and one
 * loop works through it. The header and the database version stand apart, as they go into the
 * display name and the version text.
 */
#include "dravo/logon/company_details.h"

#include "dravo/application/dravo_n_cst_appmanager.h"

namespace {

using manager = dravo_n_cst_appmanager;

// The target is a pointer to a member, so the table can be constant and is tied to gnv_app only
// when the loop runs.
struct company_field {
  const char* parameter;
  std::optional<QString> manager::* target;
  const char* error;
};

constexpr const char* address_error = "Error encountered in retrieving company address.";
constexpr const char* postal_error = "Error encountered in retrieving company postal address.";

constexpr company_field company_fields[] = {
    {"ABN", &manager::is_abn, "Error encountered in retrieving ABN."},
    {"ACN", &manager::is_acn, "Error encountered in retrieving ACN."},
    {"company", &manager::is_com_short_name, "Error encountered in retrieving company short name."},
    {"ta company", &manager::is_com_holding_name, "Error encountered in retrieving holding company name."},
    {"inv company", &manager::is_com_name, "Error encountered in retrieving company name."},
    {"phone", &manager::is_com_phone, "Error encountered in retrieving phone number."},
    {"fax", &manager::is_com_fax, "Error encountered in retrieving fax number."},
    {"address 1", &manager::is_com_addr1, address_error},
    {"address 2", &manager::is_com_addr2, address_error},
    {"address 3", &manager::is_com_addr3, address_error},
    {"postal address 1", &manager::is_com_postal_addr1, postal_error},
    {"postal address 2", &manager::is_com_postal_addr2, postal_error},
    {"postal address 3", &manager::is_com_postal_addr3, postal_error},
};

QString stored_value(const char* parameter) {
  return SQLCA->select_value("SELECT value FROM system_parameters WHERE parameter = ?", {parameter})
      .to_string();
}

// A missing and a blank value both give nullopt, which also clears what the member held before.
// sqlcode belongs to the latest statement, so no other may run between the read and the test.
std::optional<QString> read_setting(const char* parameter, const char* error) {
  const QString value = stored_value(parameter).trimmed();
  if (SQLCA->sqlcode == manager::sqlcode_error) SQLCA->of_sqlcode_message("Default", error);
  return value.isEmpty() ? std::nullopt : std::optional(value);
}

}  // namespace

void load_company_details() {
  // Added to the name already there: "Examora" with the header "Training" becomes "Examora -
  // Training".
  if (const QString header = stored_value("system header"); !header.isEmpty())
    gnv_app->iapp_object.displayname += " - " + header;
  for (const auto& [parameter, target, error] : company_fields)
    gnv_app->*target = read_setting(parameter, error);
  gnv_app->is_db_version =
      read_setting("database version", "Error encountered in retrieving Database Version.")
          .value_or("Not Set");
  gnv_app->of_setversion("Program Version 2.30       Database Version " + gnv_app->is_db_version);
}
