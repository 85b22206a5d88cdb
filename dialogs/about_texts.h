// The fixed texts of the About box. The web address and the contact e-mail
// are build settings (SELVAR_WEB_ADDRESS, SELVAR_CONTACT_EMAIL).
#pragma once

#include <QString>

namespace About {

QString ProductNameText();   // "Selvar"
QString VersionText();       // "Version " and the project's version
QString RightsText();        // the rights line
QString CopyrightText();     // the copyright line
QString OrganisationText();  // for whom the program was made
QString AwardText();         // the award it won
QString WebAddress();        // shown in place of the copyright line on request
QString ContactEmail();      // shown after "email: " on request

}  // namespace About
