// Sound effects through Qt Multimedia, each from a WAV file named after the effect; an effect
// whose file is missing stays silent and is named once in the log.
#pragma once

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio.h"
#include "platform/log.h"

class QSoundEffect;

namespace sapper::shell {

class QtAudio : public Audio {
  public:
    // The folder holds NAME.wav for each effect; a resource folder (":/...") works as well.
    QtAudio(QString folder, const Log& log);
    ~QtAudio() override;
    QtAudio(const QtAudio&) = delete;
    QtAudio& operator=(const QtAudio&) = delete;

    void PlayEffect(std::string_view name) override;

  private:
    std::unique_ptr<QSoundEffect> Load(std::string_view name) const;

    QString folder_;
    const Log& log_;
    // Loaded on first use; empty for an effect without a file, so it is looked for only once.
    std::map<std::string, std::unique_ptr<QSoundEffect>, std::less<>> effects_;
};

}  // namespace sapper::shell
