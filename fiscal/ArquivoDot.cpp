#include "fiscal/ArquivoDot.h"

#include "common/FileRoutines.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "platform/xml/DocumentoXml.h"

#include <QDir>

namespace kx::fiscal {

namespace {

enum class FormatoDot { Texto, Valor, Zero, Vazio };

using TextoDot = QString (*)(const DadosDot &);

// Where each element takes its value from: a text of the declaration, an
// amount, or a box the office never fills.
struct CampoDot
{
    const char *elemento;
    FormatoDot formato;
    TextoDot texto = nullptr;
    double DadosDot::*valor = nullptr;
};

const QList<CampoDot> &campos()
{
    using F = FormatoDot;
    static const QList<CampoDot> c = {
        {"NUM_INSCEST", F::Texto, [](const DadosDot &d) { return inscricaoDot(d.inscricaoEstadual); }},
        {"DATA_INICIO_DECLARACAO", F::Texto, [](const DadosDot &d) { return QString::number(d.ano) + "0101"; }},
        {"DATA_FIM_DECLARACAO", F::Texto, [](const DadosDot &d) { return QString::number(d.ano) + "1231"; }},
        {"CODG_MUNICIPIO", F::Texto, [](const DadosDot &d) { return codigoMunicipioDot(d.cidade); }},
        {"CODG_APRESENTACAO", F::Texto, [](const DadosDot &d) { return QString::number(d.apresentacao); }},
        {"VALR_ESTOQUE_INICIAL", F::Valor, nullptr, &DadosDot::estoqueInicial},
        // Boxes 02 and 08 of the declaration: purchases and sales inside the state.
        {"VALR_COMPRA_DEVOL_TRANSF", F::Valor, nullptr, &DadosDot::comprasEstado},
        {"VALR_PROD_RURAL_PROPRIA", F::Zero},
        {"VALR_AQZ_PESSOA_FISICA", F::Zero},
        {"VALR_COMPRA_FORA_EST", F::Valor, nullptr, &DadosDot::comprasOutros},
        {"VALR_COMPRA_EXTERIOR", F::Zero},
        {"VALR_VENDA_DEVOLUCAO", F::Valor, nullptr, &DadosDot::vendasEstado},
        {"VALR_VENDA_FORA_ESTADO", F::Valor, nullptr, &DadosDot::vendasOutros},
        {"VALR_VENDA_EXTERIOR", F::Zero},
        {"VALR_ESTOQUE_FINAL", F::Valor, nullptr, &DadosDot::estoqueFinal},
        {"VALR_ENERGIA_ELETRICA", F::Zero},
        {"VALR_TRANSPORTE", F::Zero},
        {"VALR_COMUNICACAO", F::Zero},
        {"VALR_EXTRACAO_PETROLEO", F::Zero},
        {"VALR_AGUA", F::Zero},
        {"VALR_OUTRAS_ATIVIDADES", F::Zero},
        {"VALR_OUTROS_SER_TRANS", F::Zero},
        {"MEMO_OBS", F::Vazio},
    };
    return c;
}

void montaDot(kx::xml::DocumentoXml &doc, const DadosDot &d)
{
    const auto declaracao = doc.elemento(doc.raiz(), QStringLiteral("DECLARACAO"));
    for (const ElementoDot &e : elementosDot(d))
        doc.texto(declaracao, e.nome, e.valor);
}

const char *const CodificacaoDot = "ISO-8859-1";

} // namespace

QString codigoMunicipioDot(const QString &cidade)
{
    static const struct
    {
        const char *texto, *codigo;
    } regras[] = {{"SERR", "50502"}, {"VIT", "50505"},  {"CARI", "50501"},
                  {"VELHA", "50504"}, {"FUND", "50303"}, {"TERE", "50408"}};
    const QString nome = cidade.toUpper();
    for (const auto &r : regras)
        if (nome.contains(QLatin1String(r.texto)))
            return QLatin1String(r.codigo);
    return QString();
}

QString inscricaoDot(const QString &inscricao)
{
    return PreparaSefip(inscricao).isEmpty() ? QStringLiteral("ISENTO   ") : inscricao.trimmed();
}

QString valorDot(double valor)
{
    if (!(valor > 0))
        return QStringLiteral("0.00");
    // Written whole: the state's format has no room limit on the amount.
    return VirgulaParaPonto(RemovePontos(FloatToStrF(valor, FloatFormat::Number, 15, 2)));
}

QList<ElementoDot> elementosDot(const DadosDot &d)
{
    QList<ElementoDot> r;
    for (const CampoDot &c : campos()) {
        QString valor;
        switch (c.formato) {
        case FormatoDot::Texto:
            valor = c.texto(d);
            break;
        case FormatoDot::Valor:
            valor = valorDot(d.*c.valor);
            break;
        case FormatoDot::Zero:
            valor = QStringLiteral("0.00");
            break;
        case FormatoDot::Vazio:
            break;
        }
        r.append({QLatin1String(c.elemento), valor});
    }
    return r;
}

QByteArray xmlDot(const DadosDot &d)
{
    kx::xml::DocumentoXml doc(QStringLiteral("IMPORTAR_DOTS"));
    montaDot(doc, d);
    return doc.bytes(CodificacaoDot);
}

QString pastaDot(const QString &pastaPrograma, int codEmp, int ano)
{
    return QDir(pastaPrograma).filePath(QStringLiteral("DOT/") + StrZero(QString::number(codEmp), 5) +
                                        QLatin1Char('/') + QString::number(ano));
}

QString nomeDot(int ano, const QString &razaoSocial)
{
    return QStringLiteral("DOT") + QString::number(ano) + QLatin1Char('_') +
           NomeArquivoSeguro(razaoSocial.trimmed().left(15));
}

QString gravaDot(const QString &pastaPrograma, const DadosDot &d)
{
    const QString pasta = pastaDot(pastaPrograma, d.codEmp, d.ano);
    if (!QDir().mkpath(pasta))
        throw kx::xml::ErroXml(QStringLiteral("Não foi possível criar a pasta %1").arg(pasta));
    const QString caminho = QDir(pasta).filePath(nomeDot(d.ano, d.razaoSocial) + QStringLiteral(".xml"));
    kx::xml::DocumentoXml doc(QStringLiteral("IMPORTAR_DOTS"));
    montaDot(doc, d);
    doc.grava(caminho, CodificacaoDot);
    return caminho;
}

} // namespace kx::fiscal
