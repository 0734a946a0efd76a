#pragma once

#include <QString>
#include <functional>

class InfoProjet;
class QWidget;

// The command "Sauvegarde en ligne du projet": the project's archive built under the progress
// window, then the offer to send it with the site transfer now. Declined, the archive waits in
// the outbox for the next transfer.
class SauvegardeEnLigne
{
public:
    static constexpr const char* Question = "Voulez-vous effectuer le transfert de la sauvegarde maintenant ?";

    // `transfert` runs the site transfer, on Yes only. The busy pointer shows throughout.
    static void Executer(QWidget* proprietaire, const QString& titreSite, const InfoProjet& projet,
                         const std::function<void()>& transfert);
};
