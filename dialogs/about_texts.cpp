/*
 * Supplies the About box's fixed texts. The version, web address and contact e-mail come from
 * build-time values, and the #error checks stop the build when either address macro is undefined.
 */
#include "dialogs/about_texts.h"

#include "selvar_identity.h"

#ifndef SELVAR_WEB_ADDRESS
#error "SELVAR_WEB_ADDRESS must be defined by the build"
#endif
#ifndef SELVAR_CONTACT_EMAIL
#error "SELVAR_CONTACT_EMAIL must be defined by the build"
#endif

namespace About {

QString ProductNameText() {
    return QStringLiteral("Selvar");
}

QString VersionText() {
    // QLatin1String reads kSelvarVersion as Latin-1 bytes.
    return QStringLiteral("Version ") + QLatin1String(kSelvarVersion);
}

QString RightsText() {
    return QStringLiteral("All rights reserved");
}

QString CopyrightText() {
    return QStringLiteral("Copyright \u00A9 The Selvar developers");
}

QString OrganisationText() {
    return QStringLiteral("Written for the Selvar Lunar Circle");
}

QString AwardText() {
    return QStringLiteral("Silver Crescent for observing software");
}

QString WebAddress() {
    return QStringLiteral(SELVAR_WEB_ADDRESS);
}

QString ContactEmail() {
    return QStringLiteral(SELVAR_CONTACT_EMAIL);
}

}  // namespace About
