// Web pages and mail handed to the desktop's own browser and mail program.
#pragma once

#include <QUrl>
#include <string_view>

#include "platform/links.h"
#include "platform/log.h"

namespace sapper::shell {

class DesktopLinks : public Links {
  public:
    explicit DesktopLinks(const Log& log) : log_(log) {}

    void OpenUrl(std::string_view url) override;
    void OpenMail(std::string_view address, std::string_view subject) override;

    // A mailto address with the subject as its encoded query.
    static QUrl MailUrl(std::string_view address, std::string_view subject);

  private:
    void Open(const QUrl& url);

    const Log& log_;
};

}  // namespace sapper::shell
