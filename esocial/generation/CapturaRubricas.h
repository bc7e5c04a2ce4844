#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class TDM;

namespace kx::esocial {

// A rubric of the rubrics table as a stored batch sent it.
struct RubricaCapturada
{
    QString id;      // the event's id
    QDate data;      // the day inside the id
    QString hora;    // and its time, hh:mm
    QString codRubr; // as sent, a branch's suffix included
};

// The rubrics of the batches already sent (the *env-lot.xml files of the
// logs folder), taken in name order. Whether a file was written on one line
// or indented makes no difference; a file that cannot be read or is no XML
// document is skipped and named, the others still read.
class TCapturaRubricas
{
public:
    explicit TCapturaRubricas(QString pasta) : m_pasta(std::move(pasta)) {}

    // The batch files' names, in order.
    QStringList arquivos() const;
    // Reads every batch file: the rubrics of the employer whose event ids
    // begin with that inscription (type and 14 digits, as the ids carry it).
    void captura(const QString &empregadorDoId);

    QList<RubricaCapturada> rubricas;
    QStringList ilegiveis; // the files skipped

private:
    QString m_pasta;
};

// The employer part of the event ids of a company: the inscription type and
// the CNPJ root (or the CPF) filled with zeros to 14; empty when the
// document names no employer.
QString empregadorDosIds(const QString &cpfCnpj);

// Appends to P_ENVIO_ESOCIAL (through PS_ENVIO_ESOCIAL, numbered and stamped
// for the working company) an S-1010 row for each rubric the company has no
// S-1010 row of, the code as the identifier; each row committed at once.
class TGravaRubricasEnviadas
{
public:
    TGravaRubricasEnviadas(TDM &dm, int empresa) : m_dm(dm), m_empresa(empresa) {}

    // The number of rows added.
    int grava(const QList<RubricaCapturada> &rubricas);

private:
    bool jaGravada(const QString &codigo) const;
    QString descricaoDoItem(const QString &codigo) const;

    TDM &m_dm;
    int m_empresa;
};

// The button's whole capture for the working company: the batches of the
// logs folder read, the missing rubrics recorded, and the message to show.
QString capturaRubricasEnviadas(TDM &dm, int empresa, const QString &cpfCnpj, const QString &razaoSocial,
                                const QString &pastaLotes);

} // namespace kx::esocial
