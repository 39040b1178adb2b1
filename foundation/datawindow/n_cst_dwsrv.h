#pragma once

#include <QObject>

class u_dw;

// The base of the services that a DataWindow control can switch on.
class n_cst_dwsrv : public QObject {
  Q_OBJECT

 public:
  explicit n_cst_dwsrv(u_dw* requestor = nullptr) : idw_requestor(requestor) {}

  void of_setrequestor(u_dw* requestor) { idw_requestor = requestor; }

 protected:
  u_dw* idw_requestor;
};
