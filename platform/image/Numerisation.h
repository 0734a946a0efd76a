#pragma once

#include <QImage>
#include <QList>
#include <QString>

// Scanning through SANE: the devices that the system's SANE backends see, and one picture
// acquired from one of them. Calls block until the device answers; there is one user-interface
// thread, as everywhere in the program.
namespace Numerisation {

struct Appareil {
    QString nom; // what Acquerir takes, such as "test:0"
    QString description; // maker, model and kind, for the chooser
};

// The devices that answer now; empty when SANE finds none or cannot start.
QList<Appareil> Appareils();

// One picture from the device, in colour where the device offers colour; a null picture when
// nothing could be read, `erreur` (when given) then saying what SANE reported.
QImage Acquerir(const QString& appareil, QString* erreur = nullptr);

// The editor's scan: the picture, or, after a failure (no device named, or nothing read), the
// error message below shown with the error icon and a null picture.
QImage Scanner(const QString& appareil);

inline const QString MessageEchec = QStringLiteral(
    "Attention, la communication TWAIN a échoué. Vérifier le branchement de votre appareil et ces pilotes.");

} // namespace Numerisation
