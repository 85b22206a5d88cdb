// Not a test: saves the preferences into the settings file named on its
// command line again and again until it is killed, which the store's tests
// do at random moments. Says "saving" once the first save is stored.
#include <cstdio>

#include "platform/display_preferences.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: settings_saver FILE\n", stderr);
        return 2;
    }
    platform::RegistryKey key(QString::fromLocal8Bit(argv[1]));
    // Each save is whole: the flag is set for even longitudes, and the
    // latitude is the longitude's negative.
    for (long i = 0;; ++i) {
        const double longitude = static_cast<double>(i % 1000);
        platform::SaveDisplayPreferences(key, {i % 2 == 0, longitude, -longitude});
        if (i == 0) {
            std::fputs("saving\n", stdout);
            std::fflush(stdout);
        }
    }
}
