// A link the desktop cannot open is said in the log; the game carries on.
#include "shell/desktop_links.h"

#include <QDesktopServices>
#include <QUrlQuery>
#include <string>

namespace sapper::shell {

namespace {

// A string_view need not end in a zero byte, so its length is passed along; the bytes are read as
// UTF-8.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// StrictMode leaves a malformed address as an invalid QUrl instead of repairing it, and Open then
// logs it.
void DesktopLinks::OpenUrl(std::string_view url) {
    Open(QUrl(Text(url), QUrl::StrictMode));
}

void DesktopLinks::OpenMail(std::string_view address, std::string_view subject) {
    Open(MailUrl(address, subject));
}

QUrl DesktopLinks::MailUrl(std::string_view address, std::string_view subject) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(Text(address));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), Text(subject));
    url.setQuery(query);
    return url;
}

void DesktopLinks::Open(const QUrl& url) {
    // An invalid URL stops here at the first test and is never handed to the desktop.
    if (!url.isValid() || !QDesktopServices::openUrl(url)) {
        log_.Warn("could not open " + url.toString().toStdString());
    }
}

}  // namespace sapper::shell
