// Hands the window's pointer events to core input, in reference-canvas units, without taking them
// from the QML items that also handle them.
#pragma once

#include <QObject>

namespace sapper {
class Input;
}

namespace sapper::shell {

class QmlLayout;

class PointerRouter : public QObject {
    Q_OBJECT

  public:
    PointerRouter(Input& input, const QmlLayout& layout);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Input& input_;
    const QmlLayout& layout_;
};

}  // namespace sapper::shell
