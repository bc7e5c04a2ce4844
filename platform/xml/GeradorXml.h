#pragma once

#include "CampoXml.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace kx::xml {

struct TGeradorOpcoes
{
    bool SomenteValidar = false; // check and alert only; groups are still written
    bool RetirarEspacos = true;
    bool RetirarAcentos = true;
    bool IdentarXML = false;
    int TamanhoIdentacao = 3;
    bool SuprimirDecimais = false;
    bool TagVaziaNoFormatoResumido = true;
    QString FormatoAlerta = QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
    QChar DecimalChar = QLatin1Char('.');
    QString QuebraLinha;
    int IndentLevel = 0;
};

// Writes XML one element at a time from typed values, checking each value
// against its size and presence rules; a bad value never stops the writing,
// it adds a line to ListaDeAlertas, so one pass gives the document and all
// its faults.
//
// Values are typed: dates as QDate/QDateTime (a null date is "no date"),
// times as QTime/QDateTime, numbers as numbers. A date or time kind given
// anything else throws ErroXml naming the tag.
class TGerador
{
public:
    TGeradorOpcoes Opcoes;
    QString ArquivoFormatoXML;
    QStringList ListaDeAlertas;
    QString Prefixo;
    // Flat-text layout; empty throughout this system, so ArquivoFormatoTXT
    // and IDNivel stay empty.
    QStringList LayoutArquivoTXT;
    QString ArquivoFormatoTXT;
    QString IDNivel;
    QString LevelPath; // open start tags, shown in alerts

    // tag may carry attributes; a leading "/" closes the group.
    void WriteGroup(const QString &tag, const QString &id = QString(), bool indent = true);
    // occurrence: -1 skip entirely, 0 optional, 1 required.
    void WriteField(TFieldKind kind, const QString &id, const QString &tag, qint16 min, qint16 max,
                    qint16 occurrence, const QVariant &value, const QString &description = QString(),
                    bool normalise = true, const QString &attributes = QString());
    void AddAlert(const QString &id, const QString &tag, const QString &description, const QString &message);

    static const QString kSemValor;
    static const QString kMenorQueMinimo;
    static const QString kMaiorQueMaximo;
    static const QString kConteudoInvalido;

private:
    QString normaliza(const QString &texto) const;
    void ganchoTxt(const QString &nome, const QString &valor);
};

} // namespace kx::xml
