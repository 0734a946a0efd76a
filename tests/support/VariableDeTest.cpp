/*
 * Saves an environment variable at construction and restores it at destruction.
 */
#include "tests/support/VariableDeTest.h"

#include <QFile>
#include <QtGlobal>

VariableDeTest::VariableDeTest(const char* nom)
    : m_nom(nom), m_existait(qEnvironmentVariableIsSet(nom)), m_avant(qgetenv(nom))
{
}

VariableDeTest::VariableDeTest(const char* nom, const QString& valeur) : VariableDeTest(nom)
{
    Set(valeur);
}

VariableDeTest::~VariableDeTest()
{
    // An empty variable and an absent one both read as empty bytes; m_existait tells them apart.
    if (m_existait)
        qputenv(m_nom, m_avant);
    else
        qunsetenv(m_nom);
}

void VariableDeTest::Set(const QString& valeur)
{
    qputenv(m_nom, QFile::encodeName(valeur));
}

void VariableDeTest::Unset()
{
    qunsetenv(m_nom);
}
