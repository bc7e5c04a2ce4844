#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The DOT declaration of a company's year as the XML file the state's DOT
// program imports: state registration, year, municipality, form of
// presentation, stocks, purchases and sales.
namespace kx::fiscal {

struct DadosDot
{
    int codEmp = 0;
    QString razaoSocial, inscricaoEstadual, cidade;
    int ano = 0;
    int apresentacao = 1; // 1 normal ... 5 change of municipality
    double estoqueInicial = 0, estoqueFinal = 0;
    double comprasEstado = 0, comprasOutros = 0, vendasEstado = 0, vendasOutros = 0;
};

// The municipality code of the company's city (compared in upper case),
// empty for a city the table does not know.
QString codigoMunicipioDot(const QString &cidade);
// The registration trimmed, "ISENTO   " when nothing of it is left once
// normalised.
QString inscricaoDot(const QString &inscricao);
// 12.345,8 as "12345.80"; "0.00" when not positive.
QString valorDot(double valor);

// The elements of DECLARACAO, in order, with their values.
struct ElementoDot
{
    QString nome, valor;
};
QList<ElementoDot> elementosDot(const DadosDot &d);

QByteArray xmlDot(const DadosDot &d);

// DOT/ + company code in five digits + / + year under the program folder.
QString pastaDot(const QString &pastaPrograma, int codEmp, int ano);
// "DOT" + year + "_" + the first 15 characters of the trimmed name, what no
// file system takes turned into "_" (without ".xml").
QString nomeDot(int ano, const QString &razaoSocial);

// Creates the folders and writes the file, replacing an earlier one; the
// file's path. kx::xml::ErroXml when a folder or the file can't be written.
QString gravaDot(const QString &pastaPrograma, const DadosDot &d);

} // namespace kx::fiscal
