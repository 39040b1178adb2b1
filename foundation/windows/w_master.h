#pragma once

#include <memory>
#include <optional>

#include "foundation/services/n_cst_resize.h"
#include "foundation/windows/updatable.h"
#include "runtime/ui/window.h"

struct n_cst_dberrorattrib {
  QString is_errormsg;
};

// The base of every window: the posted step after opening, the save sequence and the close query.
class w_master : public ui::window {
  Q_OBJECT

 public:
  using ui::window::window;

  // The window that a control stands on; null when there is none.
  static w_master* holding(const QWidget* control);

  // Accepts pending text everywhere, then takes the updatable controls that have pending changes through
  // validation and `pfc_updateprep`; takes them again, through `pfc_preupdate` and `pfc_update`; commits;
  // and only then clears their flags and runs `pfc_postupdate`. After a failure it has rolled back and
  // told the user once, and the edits are still pending. Gives `no_action` when there were none.
  Q_INVOKABLE virtual int pfc_save();

  virtual int pfc_accepttext();
  virtual bool pfc_updatespending();

  // The text that the running save reports if it fails.
  void of_setdberrormsg(const n_cst_dberrorattrib& error) { save_error_ = error.is_errormsg; }
  bool of_issaving() const { return saving_; }

  // For before the user moves on from pending changes within the window. Gives the `reply`.
  static int of_askmodified();

  void of_center();

  n_cst_resize inv_resize{this};
  bool ib_disableclosequery = false;

 protected:
  void opened() final;
  virtual void pfc_postopen() {}

  // Commits after a `success`, and rolls back after anything else or a failed commit.
  virtual int pfc_endtran(int result);

  // Runs `pfc_preclose`, where `failure` keeps the window open; then asks about pending changes.
  int closequery() override;
  virtual int pfc_preclose() { return success; }
  virtual void pfc_closecancelled() {}

 private:
  std::vector<updatable*> pending_controls() const;
  int write_pending(std::vector<updatable*>& pending);
  bool may_close();

  QString save_error_;
  bool saving_ = false;
};
