// One signal for the whole palette: a theme switch replaces every slot at once.
#include "shell/palette_proxy.h"

namespace sapper::shell {

PaletteProxy::PaletteProxy(const Palette& palette, QObject* parent)
    : QObject(parent), palette_(palette), shown_(palette.revision()) {}

void PaletteProxy::Sync() {
    if (palette_.revision() == shown_) return;
    shown_ = palette_.revision();
    emit changed();
}

QList<QColor> PaletteProxy::confetti() const {
    QList<QColor> colours;
    for (const Color& c : palette_.colours().confetti) colours.append(ToQColor(c));
    return colours;
}

}  // namespace sapper::shell
