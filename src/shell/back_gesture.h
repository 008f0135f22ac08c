// The platform's back gesture on the desktop: Escape (or a phone's back key) and the mouse's back
// button each take one step back, whatever item has the focus.
#pragma once

#include <QObject>

namespace sapper::shell {

class Bridge;

class BackGesture : public QObject {
  public:
    explicit BackGesture(Bridge& bridge) : bridge_(bridge) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Bridge& bridge_;
};

}  // namespace sapper::shell
