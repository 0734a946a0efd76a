#pragma once

#include <QString>

// What a generated site carries for the server that serves it, in every mode, once its files
// are written: each folder without an index page gets an empty one, so that a server that lists
// folders by default (Options Indexes) lists none of them; the visitors' files folder gets an
// .htaccess that, on Apache hosts that read it, sends with each of its files the headers the PHP
// pages send themselves (a file is taken for the kind the server names, no other site frames it).
namespace DossiersSite
{
void Proteger(const QString& dossierSite);
} // namespace DossiersSite
