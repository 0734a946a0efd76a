#pragma once

#include <QString>

// The address of the hosted mail service that e-mail forms post to (setting
// Parametres/ServiceMail); empty: each form posts to the mail script written into the site.
namespace ServiceMail {

QString Adresse();
void SetAdresse(const QString& adresse);

} // namespace ServiceMail
