/*
 * Maps a store number and an edition number to one of six store page addresses. Each address is a
 * macro with its own guard, so a build that defines only some of them keeps the fallback for the
 * others.
 */
#include "engine/conf/StorePages.h"

// The fallbacks match the build settings' defaults.
#ifndef QUORVANE_STORE_PAGE_IOS_FREE
#define QUORVANE_STORE_PAGE_IOS_FREE "https://store.example.com/quorvane/ios-free"
#endif
#ifndef QUORVANE_STORE_PAGE_IOS_FULL
#define QUORVANE_STORE_PAGE_IOS_FULL "https://store.example.com/quorvane/ios-full"
#endif
#ifndef QUORVANE_STORE_PAGE_ANDROID_FREE
#define QUORVANE_STORE_PAGE_ANDROID_FREE "https://store.example.com/quorvane/android-free"
#endif
#ifndef QUORVANE_STORE_PAGE_ANDROID_FULL
#define QUORVANE_STORE_PAGE_ANDROID_FULL "https://store.example.com/quorvane/android-full"
#endif
#ifndef QUORVANE_STORE_PAGE_AMAZON_FREE
#define QUORVANE_STORE_PAGE_AMAZON_FREE "https://store.example.com/quorvane/amazon-free"
#endif
#ifndef QUORVANE_STORE_PAGE_AMAZON_FULL
#define QUORVANE_STORE_PAGE_AMAZON_FULL "https://store.example.com/quorvane/amazon-full"
#endif

std::string StorePages::page(int os, int releaseType) {
    // The edition is checked before the store, so from here on a false free can only mean 2:
    // page(2, 2) gives the Android full address, while page(2, 3) ends here with an empty string.
    if (releaseType != 1 && releaseType != 2) return {};
    const bool free = releaseType == 1;
    switch (os) {
        case 1: return free ? QUORVANE_STORE_PAGE_IOS_FREE : QUORVANE_STORE_PAGE_IOS_FULL;
        case 2: return free ? QUORVANE_STORE_PAGE_ANDROID_FREE : QUORVANE_STORE_PAGE_ANDROID_FULL;
        case 3: return free ? QUORVANE_STORE_PAGE_AMAZON_FREE : QUORVANE_STORE_PAGE_AMAZON_FULL;
        default: return {};
    }
}
