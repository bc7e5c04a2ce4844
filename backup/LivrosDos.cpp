#include "backup/LivrosDos.h"

#include "backup/ImportacaoDos.h"
#include "common/DateRoutines.h"
#include "common/Money.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "data/ComandosSql.h"
#include "data/Savepoint.h"
#include "data/UDados.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DialogService.h"

#include <QStringList>

using kx::ui::MessageKind;
using kx::ui::dialogs;

namespace kx::backup::dos {

namespace {

EConvertError semNumero(const QString &texto)
{
    return EConvertError(QStringLiteral("'%1' não é um valor numérico válido").arg(texto).toStdString());
}

// An amount of the books: thousands points dropped, decimal comma; blank is no number.
double valorLivro(const QString &campo)
{
    const QString t = TiraPontos(campo.trimmed());
    double v = 0;
    if (t.isEmpty() || !TryStrToFloat(t, v))
        throw semNumero(campo.trimmed());
    return v;
}

// The document's total: its points dropped like the other amounts'; blank
// leaves the column empty.
void poeValorContabil(QVariantMap &m, const QString &campo)
{
    if (!campo.trimmed().isEmpty())
        m.insert(QStringLiteral("VALORC"), valorLivro(campo));
}

double aliquotaLivro(const QString &campo)
{
    const QString t = campo.trimmed();
    double v = 0;
    if (t.contains(QLatin1Char('.')) || !TryStrToFloat(t, v))
        throw semNumero(t);
    return v;
}

QVariant diaDoLivro(const QString &diaMes, const QString &ano)
{
    return QDateTime(StrToDate(diaMes + QLatin1Char('/') + ano), QTime(0, 0));
}

void poeTexto(QVariantMap &m, const QString &coluna, const QString &texto)
{
    if (!texto.isEmpty())
        m.insert(coluna, texto);
}

QVariantMap itemComAliquota(const QString &cf, double vap, const QString &aliquota, const QString &icm)
{
    const double al = aliquotaLivro(aliquota);
    QVariantMap item{{QStringLiteral("ST"), codigoDaAliquota(al)}, {QStringLiteral("VAP"), vap}, {QStringLiteral("AL"), al},
                     {QStringLiteral("ICM"), valorLivro(icm)}};
    poeTexto(item, QStringLiteral("CF"), cf);
    return item;
}

void itemN(const QString &cf, double vap, const GravaItem &grava)
{
    if (vap <= 0)
        return;
    QVariantMap item{{QStringLiteral("ST"), QStringLiteral("N")}, {QStringLiteral("VAP"), vap}};
    poeTexto(item, QStringLiteral("CF"), cf);
    grava(item);
}

QString cfSaida(const QString &linha)
{
    return linha.mid(62, 5);
}

QString cfEntrada(const QString &linha)
{
    return trecho(linha, 61, 1) + QLatin1Char('.') + trecho(linha, 62, 3);
}

struct Livro
{
    const char *documentos;
    const char *itens;
    const char *chave;
    const char *geradorDocumento;
    const char *geradorItem;
    // Whether the book already holds the document: the same kind, series,
    // number and dates (and, for entries that name no supplier, state and total).
    const char *repetido;
    QStringList colunasRepetido;
};

const Livro &livroDe(LivroDos l)
{
    static const Livro saidas{"F_SAIDA", "F_SAIDA_SITR", "ID_SAIDA", "GEN_F_SAIDA", "GEN_F_SAIDA_SITR",
                              "select first 1 ID_SAIDA from F_SAIDA where COD_EMP = :COD_EMP and ENF = :ENF and SNF = :SNF "
                              "and NNF = :NNF and DATAS = :DATAS",
                              {"COD_EMP", "ENF", "SNF", "NNF", "DATAS"}};
    static const Livro entradas{"F_ENTRADA", "F_ENTRADA_SITR", "ID_ENTRADA", "GEN_F_ENTRADA", "GEN_F_ENTRADA_SITR",
                                "select first 1 ID_ENTRADA from F_ENTRADA where COD_EMP = :COD_EMP and ENF = :ENF "
                                "and SNF = :SNF and NNF = :NNF and DATAE = :DATAE and DATAD is not distinct from :DATAD "
                                "and UF is not distinct from :UF and VALORC is not distinct from :VALORC",
                                {"COD_EMP", "ENF", "SNF", "NNF", "DATAE", "DATAD", "UF", "VALORC"}};
    return l == LivroDos::Saidas ? saidas : entradas;
}

// The columns are the code's own, the values bound.
void insereLinha(TDM &dm, const char *tabela, const QVariantMap &valores)
{
    QStringList colunas, parametros;
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
        colunas << it.key();
        parametros << QLatin1Char(':') + it.key();
    }
    kx::data::executa(dm,
                      QStringLiteral("insert into %1 (%2) values (%3)")
                          .arg(QLatin1String(tabela), colunas.join(QStringLiteral(", ")), parametros.join(QStringLiteral(", "))),
                      valores);
}

} // namespace

QString codigoDaAliquota(double aliquota)
{
    const QString c = FloatToStr((kx::Money::of(aliquota) * 100).toDouble());
    return c.size() == 3 ? QLatin1Char('0') + c : c;
}

bool ehSaida(const QString &linha)
{
    return trecho(linha, 4, 2) == QLatin1String("NF");
}

QVariantMap documentoSaida(const QString &linha, const QString &ano)
{
    QVariantMap d{{QStringLiteral("DATAS"), diaDoLivro(trecho(linha, 26, 5), ano)},
                  {QStringLiteral("ENF"), QStringLiteral("NF")},
                  {QStringLiteral("SNF"), QStringLiteral("1")},
                  {QStringLiteral("COD_IR"), QStringLiteral("PCLI")}};
    poeTexto(d, QStringLiteral("NNF"), trecho(linha, 17, 9).trimmed());
    poeValorContabil(d, trecho(linha, 38, 14));
    poeTexto(d, QStringLiteral("UF"), trecho(linha, 34, 2).trimmed());
    d.insert(QStringLiteral("BCIMP"), valorLivro(trecho(linha, 69, 13)));
    return d;
}

void itensSaida(const QString &linha, const GravaItem &grava)
{
    const QString cf = cfSaida(linha);
    grava(itemComAliquota(cf, valorLivro(trecho(linha, 69, 13)), trecho(linha, 83, 7), trecho(linha, 91, 12)));
    itemN(cf, valorLivro(trecho(linha, 118, 13)), grava);
}

bool ehEntrada(const QString &linha)
{
    return trecho(linha, 8, 2) == QLatin1String("NF");
}

QVariantMap documentoEntrada(const QString &linha, const QString &ano)
{
    QVariantMap d{{QStringLiteral("DATAE"), diaDoLivro(trecho(linha, 2, 5), ano)},
                  {QStringLiteral("DATAD"), diaDoLivro(trecho(linha, 26, 5), ano)},
                  {QStringLiteral("ENF"), QStringLiteral("NF")},
                  {QStringLiteral("SNF"), QStringLiteral("1")}};
    // The number stops where the issue date begins, at 26.
    poeTexto(d, QStringLiteral("NNF"), trecho(linha, 19, 7).trimmed());
    poeValorContabil(d, trecho(linha, 44, 9));
    poeTexto(d, QStringLiteral("UF"), trecho(linha, 39, 2).trimmed());
    return d;
}

void primeiroItemEntrada(const QString &linha, const GravaItem &grava)
{
    const double vap = valorLivro(trecho(linha, 71, 9));
    if (vap > 0)
        grava(itemComAliquota(cfEntrada(linha), vap, trecho(linha, 81, 4), trecho(linha, 86, 8)));
}

void segundoItemEntrada(const QString &primeira, const QString &terceira, const GravaItem &grava)
{
    itemN(cfEntrada(primeira), valorLivro(trecho(terceira, 71, 9)), grava);
}

// ---------------------------------------------------------------------------

void LivrosDos::importa(LivroDos livro)
{
    const QString arquivo = dialogs().saveFile(QString(), QString(), QStringLiteral("Backup archives (*.txt)"));
    if (arquivo.isEmpty())
        return;
    const QString esteAno = kx::clock::today().toString(QStringLiteral("yyyy"));
    QString ano = esteAno;
    if (!dialogs().inputQuery(QStringLiteral("Entre com o ANO"), QStringLiteral("Confirme o ano para importação: "), ano))
        ano = esteAno;
    carrega(livro, arquivo, ano);
}

void LivrosDos::falha(const QString &linha)
{
    dialogs().message(MessageKind::Error, QStringLiteral("Houve erro na gravação, favor verifique os dados\rLinha: ")
                                              + linha.trimmed() + QStringLiteral(" e tente novamente"));
}

bool LivrosDos::gravaDocumento(LivroDos livro, QVariantMap documento, int &id)
{
    const Livro &l = livroDe(livro);
    const QVariant empresa = m_dm.OS_Empresas->value(QStringLiteral("COD_EMP"));
    documento.insert(QStringLiteral("COD_EMP"), empresa);
    bool novo = false;
    // Under the company's lock, so that two desks loading the same file
    // can't both find a document missing and both store it.
    kx::data::inSavepointRetried(m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("KX_DOS_LIVRO"), m_tentativas, m_esperaMs, [&] {
        kx::data::primeiro(m_dm, QStringLiteral("select COD_EMP from O_EMPRESA where COD_EMP = :emp with lock"),
                           {{QStringLiteral("emp"), empresa}});
        QVariantMap chave;
        for (const QString &c : l.colunasRepetido)
            chave.insert(c, documento.value(c));
        if (!kx::data::primeiro(m_dm, QString::fromLatin1(l.repetido), chave).isNull())
            return;
        id = kx::data::geraChave(m_dm, l.geradorDocumento);
        documento.insert(QLatin1String(l.chave), id);
        documento.insert(QStringLiteral("COD_USUARIO"), kx::data::usuarioAtual(m_dm));
        insereLinha(m_dm, l.documentos, documento);
        novo = true;
    });
    return novo;
}

void LivrosDos::gravaItem(LivroDos livro, int id, QVariantMap item)
{
    const Livro &l = livroDe(livro);
    item.insert(QStringLiteral("ID"), kx::data::geraChave(m_dm, l.geradorItem));
    item.insert(QLatin1String(l.chave), id);
    item.insert(QStringLiteral("COD_EMP"), m_dm.OS_Empresas->value(QStringLiteral("COD_EMP")));
    item.insert(QStringLiteral("COD_USUARIO"), kx::data::usuarioAtual(m_dm));
    insereLinha(m_dm, l.itens, item);
}

ResultadoLivroDos LivrosDos::carrega(LivroDos livro, const QString &arquivo, const QString &ano)
{
    ResultadoLivroDos r;
    const std::optional<QStringList> lidas = linhasDoArquivo(arquivo);
    if (!lidas) {
        r.documentos = -1;
        return r;
    }
    const QStringList &linhas = *lidas;
    for (int i = 0; i < linhas.size(); ++i) {
        const QString &linha = linhas[i];
        const bool saida = livro == LivroDos::Saidas;
        if (saida ? !ehSaida(linha) : !ehEntrada(linha))
            continue;
        // First stage: the document row; nothing of the document stays when it fails.
        int id = 0;
        bool novo = false;
        try {
            novo = gravaDocumento(livro, saida ? documentoSaida(linha, ano) : documentoEntrada(linha, ano), id);
        } catch (const std::exception &) {
            ++r.falhas;
            falha(linha);
            m_dm.Tran_Main->commitRetaining();
            continue;
        }
        // Second stage: the breakdown; the rows stored before a failure stay.
        const GravaItem grava = [&](const QVariantMap &item) {
            if (novo)
                gravaItem(livro, id, item);
        };
        QString mostrada = linha;
        try {
            if (saida) {
                itensSaida(linha, grava);
            } else {
                primeiroItemEntrada(linha, grava);
                const QString terceira = i + 2 < linhas.size() ? linhas[i + 2] : QString();
                i += 2;
                mostrada = terceira;
                segundoItemEntrada(linha, terceira, grava);
            }
        } catch (const std::exception &) {
            if (novo) {
                ++r.falhas;
                falha(mostrada);
            }
        }
        novo ? ++r.documentos : ++r.repetidos;
        m_dm.Tran_Main->commitRetaining();
    }
    QString fim = QStringLiteral("Importação Concluída !!");
    if (r.repetidos > 0)
        fim += QStringLiteral("\r%1 documento(s) já estava(m) no livro e não foi(ram) gravado(s) de novo.").arg(r.repetidos);
    dialogs().message(MessageKind::Information, fim);
    return r;
}

} // namespace kx::backup::dos
