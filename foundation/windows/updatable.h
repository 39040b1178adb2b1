#pragma once

#include <vector>

#include "runtime/core/results.h"

class QWidget;

// A control that takes part in its window's save; `w_master::pfc_save` says in what order.
class updatable {
 public:
  updatable();
  virtual ~updatable() = default;

  // Those inside `parent`, in the order of their creation.
  static std::vector<updatable*> all_in(const QWidget& parent);

  void of_setupdateable(bool updateable) { updateable_ = updateable; }
  bool of_isupdateable() const { return updateable_; }

  virtual int pfc_accepttext() { return success; }
  virtual bool pfc_updatespending() const = 0;

  // Tells the user what is wrong itself. Only a negative result stops the save.
  virtual int pfc_validation() { return success; }

  // These three run while locks may be held, and so show nothing: one that fails can leave its text with
  // the window's `of_setdberrormsg`. What `pfc_preupdate` writes into the rows is undone when the save fails.
  virtual int pfc_updateprep() { return success; }
  virtual int pfc_preupdate() { return success; }
  virtual int pfc_update() = 0;

  // After the commit.
  virtual void of_resetupdate() = 0;
  virtual int pfc_postupdate() { return success; }

  virtual void pfc_begintrial() {}
  virtual void pfc_endtrial(bool /*keep*/) {}

 private:
  int serial_;
  bool updateable_ = true;
};
