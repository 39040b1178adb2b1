#pragma once

#include <QObject>
#include <QStringList>

#include "runtime/core/scalar.h"

class u_dw;

// The base of the services that a DataWindow control can switch on, with what they ask of that control.
class n_cst_dwsrv : public QObject {
  Q_OBJECT

 public:
  explicit n_cst_dwsrv(u_dw* requestor = nullptr) : idw_requestor(requestor) {}

  void of_setrequestor(u_dw* requestor) { idw_requestor = requestor; }

  // The names of the columns, in their own order.
  QStringList of_getobjects(bool visible_only) const;

  // The first of those that is a key of the update table.
  std::optional<QString> of_getkeycolumn(bool visible_only) const;

  // Null for a column that the control lacks.
  scalar of_getitemany(int row, const QString& column) const;

  // The SQL condition that the item asks for; empty for an empty item. A text is a pattern for LIKE.
  QString of_buildexpression(int row, const QString& column) const;

  // Takes these items' values for the stored ones. A stored row with no other change is unmodified again.
  void of_resetitems(int row, const QStringList& columns);

 protected:
  u_dw* idw_requestor;
};
