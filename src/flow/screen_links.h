// What screen navigation asks of the screens that other folders own (calendar, events, shop,
// videos, daily bonus, the settings top bar). The scene implements it with what exists; a screen
// that does not exist yet answers with these defaults.
#pragma once

#include "platform/clock.h"

namespace sapper {

class ScreenLinks {
  public:
    virtual ~ScreenLinks() = default;

    // Calendar: the month last viewed, today's month, the won-day animation, the month's trophy
    // on the awards panel, and the home page's daily tile.
    virtual void ShowCalendarMonth() {}
    virtual void InitCalendarToday() {}
    virtual void PlayWonDay(const DateTime& /*day*/) {}
    virtual void ShowMonthTrophy(int /*year*/, int /*month*/) {}
    virtual void SetupDailyButtonMainMenu() {}
    // The awards toast opened on its collection.
    virtual void ShowAwards() {}

    // Events: the list built afresh, the welcome offered on entering its tab, the level the list
    // is at and how many it has, and the list scrolled to a normalised vertical position.
    virtual void InitEventsList() {}
    virtual void OfferEventWelcome() {}
    virtual int CurrentEventLevelIndex() const { return 0; }
    virtual int EventLevelCount() const { return 0; }
    virtual void ScrollEventsList(float /*normalised*/) {}

    // The win's celebration on the board cleared away.
    virtual void DestroyWinAnimations() {}

    // Shop and the free-coins video.
    virtual void OpenShop() {}
    virtual void CloseShop() {}
    virtual bool JustGotFreeCoins() const { return false; }
    virtual void ClearJustGotFreeCoins() {}
    virtual void ShowFreeCoinsDialog() {}

    // The daily bonus, started when the day's has not been taken.
    virtual void StartDailyBonus() {}

    // The settings top bar's heading and back button for each page.
    virtual void SettingsHeading() {}
    virtual void ThemesHeading() {}
    virtual void LanguageHeading() {}
};

}  // namespace sapper
