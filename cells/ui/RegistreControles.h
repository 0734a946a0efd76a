#pragma once

#include <QString>
#include <functional>
#include <memory>

class ControleEditeur;
class QWidget;

// The editor controls by kind string. A kind without a control shows no editor in the object
// manager; its objects can still be chosen and validated.
class RegistreControles
{
public:
    using Fabrique = std::function<std::unique_ptr<ControleEditeur>(QWidget* parent)>;

    static void Enregistrer(const QString& type, Fabrique fabrique);
    static void Retirer(const QString& type);
    static bool EstEnregistre(const QString& type);
    // A new control of the kind under `parent`; null when the kind has none.
    static std::unique_ptr<ControleEditeur> Creer(const QString& type, QWidget* parent);

    // Registers the controls built so far (text, image, table and data-table object).
    static void EnregistrerControlesLivres();
};
