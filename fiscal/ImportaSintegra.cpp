#include "fiscal/ImportaSintegra.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "data/ComandosSql.h"
#include "data/UDados.h"
#include "fiscal/ImportaXmlSaida.h"
#include "fiscal/ParceirosRegras.h"
#include "fiscal/SintegraLayout.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"

#include <QFile>

#include <cmath>
#include <stdexcept>

namespace kx::fiscal {

using kx::data::executa;
using kx::data::geraChave;
using kx::data::primeiro;

namespace {

const QString Regua = QString(61, QLatin1Char('-'));
const QString Canc = QStringLiteral("CANC");

QHash<QString, QString> campos(const char *tipo, const QString &linha)
{
    return kx::arquivo::separa(sintegra::layout(QString::fromLatin1(tipo)), linha.leftJustified(sintegra::TamanhoRegistro));
}

// Digits in cents, thousandths or hundredths; a field without a number is a
// fault of the file.
qint64 inteiro(const QString &texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    if (!ok)
        throw std::invalid_argument(("'" + texto + "' não é um número").toStdString());
    return n;
}

double reaisDe(const QString &texto, double divisor = 100.0)
{
    return double(inteiro(texto)) / divisor;
}

QString numero(const QString &texto)
{
    return QString::number(inteiro(texto));
}

QDate dataAmd(const QString &texto)
{
    return QDate::fromString(texto, QStringLiteral("yyyyMMdd"));
}

QVariant dia(const QString &texto)
{
    const QDate d = dataAmd(texto);
    if (!d.isValid())
        throw std::invalid_argument(("data inválida: " + texto).toStdString());
    return QDateTime(d, QTime(0, 0));
}

QString dmy(const QString &amd)
{
    return amd.mid(6, 2) + QLatin1Char('/') + amd.mid(4, 2) + QLatin1Char('/') + amd.left(4);
}

QString cfopDe(const QString &c)
{
    return c.left(1) + QLatin1Char('.') + c.mid(1, 3);
}

// The partner's document as the registers keep it: a CPF for an exempt
// person, else a CNPJ.
QString documentoParceiro(const QHash<QString, QString> &c)
{
    const QString d = c.value(QStringLiteral("CPF_CNPJ"));
    const QString ie = c.value(QStringLiteral("INSCRICAO_ESTADUAL")).left(6).trimmed();
    if (d.left(3) == QLatin1String("000") && ie == QLatin1String("ISENTO"))
        return d.mid(3, 3) + QLatin1Char('.') + d.mid(6, 3) + QLatin1Char('.') + d.mid(9, 3) + QLatin1Char('-')
               + d.mid(12, 2);
    return d.left(2) + QLatin1Char('.') + d.mid(2, 3) + QLatin1Char('.') + d.mid(5, 3) + QLatin1Char('/') + d.mid(8, 4)
           + QLatin1Char('-') + d.mid(12, 2);
}

QString coluna(const QString &texto, int largura)
{
    return (texto + QString(largura, QLatin1Char(' '))).left(largura);
}

// "| line | number | model | series | date |" of a record-50 line.
QString colunas50(int linha, const QHash<QString, QString> &c)
{
    return QStringLiteral("| ") + coluna(QString::number(linha), 5) + QStringLiteral(" | ")
           + c.value(QStringLiteral("NNF")).trimmed() + QStringLiteral(" |   ") + c.value(QStringLiteral("COD_MODELO"))
           + QStringLiteral("   |   ") + coluna(c.value(QStringLiteral("SNF")).trimmed(), 3) + QStringLiteral(" |  ")
           + dmy(c.value(QStringLiteral("DATA"))) + QStringLiteral("  |");
}

// A rate in hundredths as the description of its tax situation: 17%, 12,5%.
QString descricaoAliquota(const QString &rate)
{
    QString t = QString::number(double(inteiro(rate)) / 100.0, 'f', 2);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return TiraZerosEsq(t.replace(QLatin1Char('.'), QLatin1Char(','))) + QLatin1Char('%');
}

// (rate ÷ 100) × amount ÷ 100 at the cent.
double icmsDe(double aliquota, double valor)
{
    return QString::number(RoundHalfEven(aliquota * valor / 100.0, 4), 'f', 2).toDouble();
}

const QString Brancos136 = QString(136, QLatin1Char(' '));

} // namespace

ImportaSintegra::ImportaSintegra(TDM &dm)
    : m_dm(dm), m_cadastros(dm),
      m_mprod(dm.OS_Empresas->value(QStringLiteral("MPROD")).toString().trimmed() == QLatin1String("S")),
      m_mipi(dm.OS_Empresas->value(QStringLiteral("MIPI")).toString().trimmed() == QLatin1String("S")),
      m_stImp(dm.OS_Variavel->active()
              && dm.OS_Variavel->value(QStringLiteral("FISCAL_ST_IMP")).toString().trimmed() == QLatin1String("S")),
      m_codIr(dm.OS_Empresas->value(QStringLiteral("COD_TRIB")).toString().trimmed() == QLatin1String("Y")
                  ? QStringLiteral("S")
                  : QStringLiteral("PCLI")),
      m_estado(m_cadastros.estadoEmpresa())
{
}

ResultadoSintegra ImportaSintegra::importa(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        ResultadoSintegra r;
        r.recusa = QStringLiteral("Não foi possível ler o arquivo ") + caminho + QStringLiteral(": ") + f.errorString();
        return r;
    }
    QString texto = QString::fromLatin1(f.readAll());
    texto.remove(QLatin1Char('\r'));
    QStringList linhas = texto.split(QLatin1Char('\n'));
    // The line break that ends the last record opens no line of its own.
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return importa(linhas);
}

void ImportaSintegra::mostra(const QString &texto)
{
    if (aviso)
        aviso(texto);
}

bool ImportaSintegra::conta(const QStringList &linhas, ResultadoSintegra &r)
{
    ContagemSintegra &n = r.contagem;
    for (int i = 0; i < linhas.size(); ++i) {
        const QString &l = linhas.at(i);
        const QChar primeiro = l.isEmpty() ? QChar() : l.at(0);
        const QString tipo = l.left(2);
        const QChar cfop = l.size() >= 52 ? l.at(51) : QChar(QLatin1Char(' '));
        const bool documento = tipo == QLatin1String("50") || tipo == QLatin1String("70");
        if (!primeiro.isDigit() || (documento && !cfop.isDigit() && cfop != QLatin1Char(' '))) {
            r.recusa = QStringLiteral("Linha ") + QString::number(i + 1)
                       + QStringLiteral(": registro inválido, nada foi importado.\r") + l;
            return false;
        }
        if (primeiro >= QLatin1Char('2') && primeiro <= QLatin1Char('8'))
            ++n.detalhe;
        const bool saida = cfop.isDigit() && cfop.digitValue() > 4;
        if (tipo == QLatin1String("50"))
            ++(saida ? n.sai50Prev : n.ent50Prev);
        else if (tipo == QLatin1String("70") && !saida)
            ++n.ent70Prev;
        else if (l.startsWith(QLatin1String("60M")))
            ++n.r60Prev;
        else if (l.startsWith(QLatin1String("61 ")))
            ++n.r61Prev;
        else if (tipo == QLatin1String("74"))
            ++n.r74Prev;
    }
    return true;
}

ResultadoSintegra ImportaSintegra::importa(const QStringList &linhas)
{
    ResultadoSintegra r;
    if (linhas.isEmpty() || linhas.first().left(2) != QLatin1String("10")) {
        r.recusa = QStringLiteral("Arquivo Invalido !!");
        return r;
    }
    const QHash<QString, QString> r10 = campos("10", linhas.first());
    const QString ini = r10.value(QStringLiteral("DATA_INICIAL")), fim = r10.value(QStringLiteral("DATA_FINAL"));
    r.periodo = QStringLiteral("Período do arquivo: ") + dmy(ini) + QStringLiteral(" à ") + dmy(fim);
    m_inicio = dataAmd(ini);
    m_fim = dataAmd(fim);
    if (!m_inicio.isValid() || !m_fim.isValid()) {
        r.recusa = QStringLiteral("O período do registro 10 não é uma data válida: ") + ini + QStringLiteral(" a ") + fim;
        return r;
    }
    // Another company's file would fill the wrong books.
    const QString doArquivo = SoNumeros(r10.value(QStringLiteral("CPF_CNPJ")));
    const QString daEmpresa = m_cadastros.documentoEmpresa();
    if (doArquivo.isEmpty() || doArquivo != daEmpresa) {
        r.recusa = QStringLiteral("O arquivo é do CNPJ ") + r10.value(QStringLiteral("CPF_CNPJ")).trimmed()
                   + QStringLiteral(" e a empresa de trabalho é do CNPJ ")
                   + m_dm.OS_Empresas->value(QStringLiteral("CPF_CNPJ")).toString().trimmed()
                   + QStringLiteral(".\rNada foi importado.");
        return r;
    }
    if (!conta(linhas, r))
        return r;

    ContagemSintegra &n = r.contagem;
    m_progresso = 2;
    try {
        for (int i = 1; i < linhas.size();) {
            ++m_progresso;
            if (progresso)
                progresso(m_progresso, n.detalhe);
            const QString &l = linhas.at(i);
            m_linha = i + 1;
            const QString tipo = l.left(2);
            const QString valor = l.mid(56, 13);
            if (tipo == QLatin1String("50")
                && (valor != QLatin1String("0000000000000") || l.mid(125, 1) == QLatin1String("S"))) {
                i = registro50(linhas, i, r);
                continue;
            }
            if (tipo == QLatin1String("51") && m_mipi)
                registro51ou54(l, false, r);
            else if (tipo == QLatin1String("54") && m_mprod && m_produtos)
                registro51ou54(l, true, r);
            else if (tipo == QLatin1String("60")) {
                if (l.mid(2, 1) == QLatin1String("M") && inteiro(l.mid(57, 16)) != 0) {
                    i = registro60(linhas, i, r);
                    continue;
                }
            } else if (l.startsWith(QLatin1String("61 ")))
                registro61(l, r);
            else if (tipo == QLatin1String("70"))
                registro70(l, r);
            else if (tipo == QLatin1String("74") && m_mprod)
                registro74(l, r);
            else if (tipo == QLatin1String("75") && m_mprod)
                registro75(l, r);
            else
                naoTomada(l, r);
            ++i;
        }
    } catch (const std::invalid_argument &e) {
        // A field that should hold a number stops the import where it is;
        // what was recorded before stays, each document whole.
        r.erros << QStringLiteral("Linha: ") + QString::number(m_linha)
                       + QStringLiteral(" Importação interrompida: ") + QString::fromUtf8(e.what());
    }
    r.concluida = true;
    r.conclusao = conclusao(n);
    return r;
}

void ImportaSintegra::naoTomada(const QString &l, ResultadoSintegra &r)
{
    ContagemSintegra &n = r.contagem;
    const QString tipo = l.left(2);
    if (tipo == QLatin1String("51") && !m_mipi)
        ++n.nao51;
    else if (tipo == QLatin1String("53"))
        ++n.nao53;
    else if (tipo == QLatin1String("54") && !m_mprod)
        ++n.nao54;
    else if (tipo == QLatin1String("71") && !m_mprod)
        ++n.nao71;
    else if (tipo == QLatin1String("75") && !m_mprod)
        ++n.nao75;
    else if (l.startsWith(QLatin1String("61R")) || l.at(0) < QLatin1Char('2') || l.at(0) > QLatin1Char('8')
             || tipo == QLatin1String("71") || tipo == QLatin1String("74"))
        return;
    else if (tipo == QLatin1String("50"))
        r.erros << colunas50(m_linha, campos("50", l)) + QStringLiteral("NF não importada, valor contabil=0|");
    else
        mostra(QStringLiteral("O registro\r") + l + QStringLiteral("\r\rNão foi importado verifique"));
}

QString ImportaSintegra::conclusao(const ContagemSintegra &c)
{
    auto grupo = [](const char *prev, const char *real, const char *dif, int p, int r) {
        return QString::fromUtf8(prev) + QString::number(p) + QLatin1Char('\r') + QString::fromUtf8(real)
               + QString::number(r) + QLatin1Char('\r') + QString::fromUtf8(dif) + QString::number(p - r)
               + QStringLiteral("\r\r");
    };
    auto texto = [](int n, const char *inicio) {
        return n == 0 ? QString() : QString::fromUtf8(inicio) + QString::number(n);
    };
    QString t = QStringLiteral("Importação Concluída  !!\r\rQtd Linhas total = ") + QString::number(c.detalhe)
                + QStringLiteral("\rQtd registro(s) que foram importados = ") + QString::number(c.importados)
                + QStringLiteral("\rDiferença = ") + QString::number(c.detalhe - c.importados) + QStringLiteral("\r\r");
    t += grupo("Qtd Reg.50 Ent Prev = ", "Qtd Reg.50 Ent Real = ", "Dif Reg.50 Ent(P-R) = ", c.ent50Prev, c.ent50Real);
    t += grupo("Qtd Reg.50 Sai Prev = ", "Qtd Reg.50 Sai Real = ", "Dif Reg.50 Sai(P-R) = ", c.sai50Prev, c.sai50Real);
    t += grupo("Qtd Reg.60 Sai Prev = ", "Qtd Reg.60 Sai Real = ", "Dif Reg.60 Sai(P-R) = ", c.r60Prev, c.r60Real);
    t += grupo("Qtd Reg.61 Sai Prev = ", "Qtd Reg.61 Sai Real = ", "Dif Reg.61 Sai(P-R) = ", c.r61Prev, c.r61Real);
    t += grupo("Qtd Reg.70 Ent Prev = ", "Qtd Reg.70 Ent Real = ", "Dif Reg.70 Ent(P-R) = ", c.ent70Prev, c.ent70Real);
    t += grupo("Qtd Reg.74 Sai Prev = ", "Qtd Reg.74 sai Real = ", "Dif Reg.74 Sai(P-R) = ", c.r74Prev, c.r74Real);
    t += texto(c.nao51, "O código 51 não foi importado porque não é industria, na aba fiscal do cadastro da empresa não "
                        "está marcado IPI, Qtd Reg 51: ")
         + Brancos136;
    t += texto(c.nao53, "O código 53 não foi importado porque a empresa não é substituto tributario, Qtd Reg 53: ")
         + Brancos136;
    t += texto(c.nao54, "O código 54 não foi importado porque na aba fiscal do cadastro da empresa não está marcado "
                        "Produtos, Qtd Reg 54: ")
         + Brancos136;
    t += texto(c.nao71, "O código 71 não foi importado porque na aba fiscal do cadastro da empresa não está marcado "
                        "Produtos, Qtd Reg 71: ")
         + Brancos136;
    t += texto(c.nao75, "O código 75 não foi importado porque na aba fiscal do cadastro da empresa não está marcado "
                        "Produtos, Qtd Reg 75: ")
         + Brancos136;
    t += QStringLiteral("Total (51+53+54+71+74+75)= ") + QString::number(c.nao51 + c.nao53 + c.nao54 + c.nao71 + c.nao75)
         + Brancos136 + QStringLiteral("verifique e tente novamente.");
    return t;
}

// A record's writes as one unit: a failure leaves none of them and is shown
// in the record-failure box; the import goes on.
void ImportaSintegra::guarda(const std::function<void()> &grava)
{
    try {
        gravaDocumento(m_dm, m_cadastros.empresa(), QStringLiteral("KX_SINTEGRA"), grava);
    } catch (const std::invalid_argument &) {
        throw;
    } catch (const std::exception &) {
        // The registers' datasets may still show a row the savepoint undid.
        m_dm.FS_Cliente->close();
        m_dm.FS_Fornecedor->close();
        falhaDoRegistro();
    }
}

void ImportaSintegra::falhaDoRegistro()
{
    mostra(QStringLiteral("Houve erro na importação deste registro, favor verifique os dados\rLinha: ")
           + QString::number(m_progresso) + QStringLiteral(" e tente novamente."));
}

// The customer (exits) or supplier (entries) of the document, found by the
// digits of its CPF/CNPJ or created; with completa, a supplier found gets
// the registration and state it lacks.
QVariant ImportaSintegra::parceiro(bool cliente, const QHash<QString, QString> &c, bool completa)
{
    const QString documento = documentoParceiro(c);
    const QString ie = c.value(QStringLiteral("INSCRICAO_ESTADUAL")).trimmed();
    const QString uf = c.contains(QStringLiteral("UF")) ? c.value(QStringLiteral("UF")) : c.value(QStringLiteral("ESTADO"));
    const TabelaParceiro &tabela = cliente ? tabelaCliente() : tabelaFornecedor();
    const QString digitos = SoNumeros(documento);
    QHash<QString, QVariant> &vistos = m_parceiros[cliente ? 0 : 1];
    // Partners found stay in the register: one look-up per document and run.
    QVariant achado = vistos.value(digitos);
    if (achado.isNull()) {
        achado = m_cadastros.localiza(tabela, digitos);
        if (!achado.isNull())
            vistos.insert(digitos, achado);
    }
    if (!achado.isNull()) {
        if (completa && !cliente)
            executa(m_dm,
                    QStringLiteral("update F_FORNECEDOR set "
                                   "INSCRICAO_ESTADUAL = iif(trim(coalesce(INSCRICAO_ESTADUAL, '')) = '', :ie, "
                                   "INSCRICAO_ESTADUAL), ESTADO = iif(trim(coalesce(ESTADO, '')) = '', :uf, ESTADO) "
                                   "where COD_EMP = :emp and COD_FORNECEDOR = :cod"),
                    {{QStringLiteral("ie"), textoColuna(ie, 20)},
                     {QStringLiteral("uf"), textoColuna(uf, 2)},
                     {QStringLiteral("emp"), m_cadastros.empresa()},
                     {QStringLiteral("cod"), achado}});
        return achado;
    }
    ParceiroXml p;
    p.documento = documento;
    p.razao = (cliente ? QStringLiteral("Cliente Arquivo Sintegra - ") : QStringLiteral("Fornecedor Arquivo Sintegra - "))
              + documento;
    p.ie = ie;
    p.uf = uf;
    return (cliente ? m_cadastros.cliente(p, false) : m_cadastros.fornecedor(p)).codigo;
}

ImportaSintegra::Especie ImportaSintegra::especie(const QString &modelo, const QString &serie, const QString &descricao,
                                                  const QString &enf, const QString &novaSerie, const QString &tipo,
                                                  const QString &serieEcf, const QString &novoModelo)
{
    const QVariantMap chave{{QStringLiteral("emp"), m_cadastros.empresa()},
                            {QStringLiteral("modelo"), modelo},
                            {QStringLiteral("serie"), serie}};
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("select ESPECIE, SERIE, SUB_SERIE from F_AIDF where COD_EMP = :emp and COD_MODELO = :modelo "
                            "and SERIE = :serie order by ESPECIE, SERIE"));
    q.setParams(chave);
    q.open();
    if (!q.eof())
        return {q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
    // The company's row is held by the document's savepoint: the next code
    // is this desk's alone.
    const int cod = primeiro(m_dm, QStringLiteral("select coalesce(max(COD_AIDF), 0) + 1 from F_AIDF where COD_EMP = :emp"),
                             {{QStringLiteral("emp"), m_cadastros.empresa()}})
                        .toInt();
    executa(m_dm,
            QStringLiteral("insert into F_AIDF (COD_AIDF, COD_EMP, COD_USUARIO, DESCRICAO, ESPECIE, SERIE, COD_MODELO, "
                           "TIPO_REGISTRO, NUM_SERIE_ECF) values (:cod, :emp, :usu, :descr, :enf, :serie, :modelo, :tipo, "
                           ":ecf)"),
            {{QStringLiteral("cod"), cod},
             {QStringLiteral("emp"), m_cadastros.empresa()},
             {QStringLiteral("usu"), kx::data::usuarioAtual(m_dm)},
             {QStringLiteral("descr"), descricao.left(45)},
             {QStringLiteral("enf"), enf},
             {QStringLiteral("serie"), novaSerie},
             {QStringLiteral("modelo"), novoModelo.isEmpty() ? modelo.trimmed() : novoModelo},
             {QStringLiteral("tipo"), tipo},
             {QStringLiteral("ecf"), textoColuna(serieEcf, 15)}});
    return {enf, novaSerie, QString()};
}

// A rate the tax situations lack, with the CFOPs of both directions.
void ImportaSintegra::situacaoTributaria(const QString &rate, const QString &cfop, bool saida)
{
    if (!primeiro(m_dm, QStringLiteral("select 1 from T_SITR where COD_SITR = :cod"), {{QStringLiteral("cod"), rate}})
             .isNull())
        return;
    const QString tres = cfop.mid(2, 3);
    const QString ed = saida ? QStringLiteral("1.") + tres : cfop, ef = saida ? QStringLiteral("2.") + tres : cfop;
    const QString sd = saida ? cfop : QStringLiteral("5.") + tres, sf = saida ? cfop : QStringLiteral("6.") + tres;
    executa(m_dm,
            QStringLiteral("insert into T_SITR (COD_SITR, DESCRICAO, OP, CFED, CFEF, CFSD, CFSF, CIED, CIEF, CISD, CISF) "
                           "values (:cod, :descr, 'TR', :ed, :ef, :sd, :sf, :ed, :ef, :sd, :sf)"),
            {{QStringLiteral("cod"), rate},
             {QStringLiteral("descr"), descricaoAliquota(rate)},
             {QStringLiteral("ed"), ed},
             {QStringLiteral("ef"), ef},
             {QStringLiteral("sd"), sd},
             {QStringLiteral("sf"), sf}});
}

// The first of the period's documents of the direction with the number.
QVariant ImportaSintegra::localiza(bool saida, const QString &nnf) const
{
    return primeiro(m_dm,
                    saida ? QStringLiteral("select first 1 ID_SAIDA from F_SAIDA where COD_EMP = :emp and DATAS >= :ini "
                                           "and DATAS <= :fim and NNF = :nnf order by DATAS, ENF, SNF, NNF")
                          : QStringLiteral("select first 1 ID_ENTRADA from F_ENTRADA where COD_EMP = :emp and "
                                           "DATAE >= :ini and DATAE <= :fim and NNF = :nnf order by DATAE, ENF, SNF, NNF"),
                    {{QStringLiteral("emp"), m_cadastros.empresa()},
                     {QStringLiteral("ini"), QDateTime(m_inicio, QTime(0, 0))},
                     {QStringLiteral("fim"), QDateTime(m_fim, QTime(0, 0))},
                     {QStringLiteral("nnf"), nnf}});
}

// One line of a record-50 document, as cents and texts.
struct ImportaSintegra::Documento
{
    struct Faixa
    {
        QString cfop, rate;
        qint64 base = 0, icms = 0;
    };
    QList<Faixa> faixas; // every rated line, in file order
    QString cfop1;
    qint64 valor = 0, base = 0, isentas = 0, outras = 0, baseIr = 0, deducoes = 0;
};

int ImportaSintegra::registro50(const QStringList &linhas, int i, ResultadoSintegra &r)
{
    const QString &primeira = linhas.at(i);
    const QHash<QString, QString> c = campos("50", primeira);
    const QString cfop = c.value(QStringLiteral("CFOP"));
    if (cfop.left(1) == QLatin1String(" ") || cfop.left(1) == QLatin1String("0")) {
        r.erros << QStringLiteral("Linha: ") + QString::number(m_linha)
                       + QStringLiteral(" A importação desta linha não foi realizada, porque existe notas com CFOP em "
                                        "branco ou zerado(Reg.50,pos.52(4)) :")
                       + primeira;
        return i + 1;
    }
    const bool saida = cfop.left(1).toInt() >= 5;
    const bool cancelada = c.value(QStringLiteral("SITUACAO")).trimmed() == QLatin1String("S");
    const QString chaveNnf = c.value(QStringLiteral("NNF")), chaveUf = c.value(QStringLiteral("UF"));

    // The document's lines: adjacent ones of the same number and state.
    Documento d;
    d.cfop1 = cfopDe(cfop);
    int j = i;
    const int linhaInicial = m_linha;
    // An amount or rate that is not a number fails the document, not the
    // import.
    try {
        for (; j < linhas.size(); ++j) {
            const QString &l = linhas.at(j);
            const QHash<QString, QString> x = campos("50", l);
            if (j > i) {
                if (l.left(2) != QLatin1String("50") || x.value(QStringLiteral("NNF")) != chaveNnf
                    || x.value(QStringLiteral("UF")) != chaveUf)
                    break;
                r.erros << colunas50(linhaInicial + (j - i), x)
                               + (saida ? QStringLiteral("NF saida, acumulado (2 linhas em 1 NF)|")
                                        : QStringLiteral("NF Entrada, acumulado (2 linhas em 1 NF)|"));
            }
            m_linha = linhaInicial + (j - i);
            const QString cf = x.value(QStringLiteral("CFOP"));
            const qint64 valor = inteiro(x.value(QStringLiteral("VALOR_CONTABIL")));
            const qint64 base = inteiro(x.value(QStringLiteral("BASE_ICMS")));
            const qint64 rate = inteiro(x.value(QStringLiteral("ALIQUOTA")));
            if (rate > 0) {
                Documento::Faixa f{cfopDe(cf), x.value(QStringLiteral("ALIQUOTA")), base,
                                   inteiro(x.value(QStringLiteral("ICMS")))};
                if (!saida && !m_mipi && cf.mid(1, 1) == QLatin1String("4"))
                    f.cfop = cf.left(1) + QStringLiteral(".102");
                if (j == i)
                    d.cfop1 = f.cfop;
                d.faixas << f;
                if (saida)
                    d.base += base;
            }
            d.valor += valor;
            d.outras += inteiro(x.value(QStringLiteral("OUTRAS")));
            d.isentas += inteiro(x.value(QStringLiteral("ISENTAS")));
            if (!saida)
                d.base += base;
            if (d.base == 0 && d.outras == 0 && d.isentas == 0)
                d.outras = d.valor;
            d.baseIr = d.base > 0 ? d.base : d.valor;
            const QString tres = cf.mid(1, 3);
            if (saida && (tres == QLatin1String("201") || tres == QLatin1String("202") || tres == QLatin1String("203")
                          || tres == QLatin1String("204")))
                d.deducoes += valor;
        }
    } catch (const std::invalid_argument &) {
        falhaDoRegistro();
        m_linha = linhaInicial;
        return j + 1;
    }
    m_linha = linhaInicial;

    const QString modelo = c.value(QStringLiteral("COD_MODELO"));
    const QString serie = c.value(QStringLiteral("SNF"));
    const bool nfe = modelo == QLatin1String("55");
    const QString serieAidf = !nfe && !serie.trimmed().isEmpty() ? serie : QStringLiteral("1  ");
    const QString nnf = numero(chaveNnf);
    const QVariant data = dia(c.value(QStringLiteral("DATA")));
    const QString emp = m_cadastros.empresa().toString();
    guarda([&] {
        const QVariant parc = parceiro(saida, c, !saida);
        const Especie e = especie(modelo, serieAidf, QStringLiteral("Nota Fiscal"),
                                  nfe ? QStringLiteral("NFE") : QStringLiteral("NF  "), serieAidf,
                                  QStringLiteral("50"));
        // Already in the books: the same partner's document of that kind,
        // number, state and date.
        const QVariantMap dup{{QStringLiteral("emp"), m_cadastros.empresa()}, {QStringLiteral("parc"), parc},
                              {QStringLiteral("enf"), e.enf},  {QStringLiteral("snf"), e.snf},
                              {QStringLiteral("nnf"), nnf},    {QStringLiteral("data"), data},
                              {QStringLiteral("uf"), chaveUf}};
        const QVariant existe = primeiro(
            m_dm,
            saida ? QStringLiteral("select first 1 1 from F_SAIDA where COD_EMP = :emp and COD_CLI = :parc and "
                                   "ENF = :enf and SNF = :snf and NNF = :nnf and DATAS = :data and UF = :uf")
                  : QStringLiteral("select first 1 1 from F_ENTRADA where COD_EMP = :emp and COD_FOR = :parc and "
                                   "ENF = :enf and SNF = :snf and NNF = :nnf and DATAE = :data and UF = :uf"),
            dup);
        if (!existe.isNull()) {
            r.erros << colunas50(m_linha, c) + QStringLiteral("NF já lançada, não importada|");
            return;
        }
        const int id = geraChave(m_dm, saida ? "GEN_F_SAIDA" : "GEN_F_ENTRADA");
        QVariantMap v{{QStringLiteral("id"), id},
                      {QStringLiteral("emp"), m_cadastros.empresa()},
                      {QStringLiteral("usu"), kx::data::usuarioAtual(m_dm)},
                      {QStringLiteral("parc"), parc},
                      {QStringLiteral("data"), data},
                      {QStringLiteral("uf"), chaveUf},
                      {QStringLiteral("enf"), e.enf},
                      {QStringLiteral("snf"), e.snf},
                      {QStringLiteral("ssnf"), textoColuna(e.ssnf, 2)},
                      {QStringLiteral("nnf"), nnf},
                      {QStringLiteral("valorc"), reais(d.valor)}};
        if (saida) {
            v.insert(QStringLiteral("codir"), m_codIr);
            v.insert(QStringLiteral("bcimp"), reais(d.baseIr - d.deducoes));
            executa(m_dm,
                    QStringLiteral("insert into F_SAIDA (ID_SAIDA, COD_EMP, COD_USUARIO, COD_CLI, DATAS, UF, ENF, "
                                   "SNF, SSNF, NNF, VALORC, COD_IR, BCIMP) values (:id, :emp, :usu, :parc, :data, "
                                   ":uf, :enf, :snf, :ssnf, :nnf, :valorc, :codir, :bcimp)"),
                    v);
        } else {
            executa(m_dm,
                    QStringLiteral("insert into F_ENTRADA (ID_ENTRADA, COD_EMP, COD_USUARIO, COD_FOR, DATAE, DATAD, "
                                   "UF, ENF, SNF, SSNF, NNF, VALORC) values (:id, :emp, :usu, :parc, :data, :data, "
                                   ":uf, :enf, :snf, :ssnf, :nnf, :valorc)"),
                    v);
        }
        const char *tabela = saida ? "F_SAIDA_SITR" : "F_ENTRADA_SITR";
        const char *colunaId = saida ? "ID_SAIDA" : "ID_ENTRADA";
        QList<LinhaSaida> linhasSitr;
        for (const Documento::Faixa &f : std::as_const(d.faixas)) {
            situacaoTributaria(f.rate, f.cfop, saida);
            const QString st = cancelada ? Canc : f.rate;
            LinhaSaida *junta = nullptr;
            if (!saida)
                for (LinhaSaida &l : linhasSitr)
                    if (l.st == st && l.cf == f.cfop)
                        junta = &l;
            if (junta) {
                junta->vap += f.base;
                junta->icm = *junta->icm + double(f.icms) / 100.0;
            } else {
                linhasSitr << LinhaSaida{st, f.cfop, f.base, double(inteiro(f.rate)) / 100.0,
                                         double(f.icms) / 100.0};
            }
        }
        if (d.isentas > 0)
            linhasSitr << LinhaSaida{cancelada ? Canc : QStringLiteral("I"), d.cfop1, d.isentas, {}, {}};
        if (d.outras > 0)
            linhasSitr << LinhaSaida{cancelada ? Canc : QStringLiteral("N"), d.cfop1, d.outras, {}, {}};
        for (const LinhaSaida &l : std::as_const(linhasSitr))
            gravaLinhaXml(m_dm, m_cadastros.empresa(), tabela, colunaId, id, l);
        m_criadas[saida ? 0 : 1].insert(id);
        ++r.contagem.importados;
        ++(saida ? r.contagem.sai50Real : r.contagem.ent50Real);
    });
    Q_UNUSED(emp);
    return j;
}

void ImportaSintegra::registro51ou54(const QString &linha, bool item, ResultadoSintegra &r)
{
    const QHash<QString, QString> c = campos(item ? "54" : "51", linha);
    const bool saida = inteiro(c.value(QStringLiteral("CFOP")).left(1)) >= 3;
    const QVariant id = localiza(saida, numero(c.value(QStringLiteral("NNF"))));
    if (id.isNull()) {
        const QString n = QStringLiteral("| ") + coluna(QString::number(m_linha), 5) + QStringLiteral(" | ")
                          + c.value(QStringLiteral("NNF")).trimmed();
        const QString serie = coluna(c.value(QStringLiteral("SNF")).trimmed(), 3);
        if (item)
            r.erros << n + QStringLiteral(" |   ") + c.value(QStringLiteral("COD_MODELO")) + QStringLiteral("   |   ") + serie
                           + QStringLiteral(" |  ITEM Nº ") + c.value(QStringLiteral("ITEM")) + QStringLiteral(" |          |")
                    << QStringLiteral("| Nota Fiscal do Item não encontrada                        |") << Regua;
        else
            r.erros << n + QStringLiteral(" |  ----  |   ") + serie + QStringLiteral(" | ------------ |          |")
                    << QStringLiteral("| Nota Fiscal do IPI não encontrada                         |") << Regua;
        return;
    }
    const QString colunaId = saida ? QStringLiteral("ID_SAIDA") : QStringLiteral("ID_ENTRADA");
    if (!item) {
        guarda([&] {
            auto valor = [&](const char *campo) {
                const double v = reaisDe(c.value(QString::fromLatin1(campo)));
                return v > 0 ? QVariant(v) : QVariant();
            };
            executa(m_dm,
                    QStringLiteral("update %1 set BCIPI = coalesce(cast(:bc as double precision), BCIPI), "
                                   "%2 = coalesce(cast(:ipi as double precision), %2), "
                                   "ISIPI = coalesce(cast(:is as double precision), ISIPI), "
                                   "OUIPI = coalesce(cast(:ou as double precision), OUIPI) where %3 = :id")
                        .arg(saida ? QStringLiteral("F_SAIDA") : QStringLiteral("F_ENTRADA"),
                             saida ? QStringLiteral("IDIPI") : QStringLiteral("ICIPI"), colunaId),
                    {{QStringLiteral("bc"), valor("VALORC")},
                     {QStringLiteral("ipi"), valor("IPI")},
                     {QStringLiteral("is"), valor("ISIPI")},
                     {QStringLiteral("ou"), valor("OUIPI")},
                     {QStringLiteral("id"), id}});
            ++r.contagem.importados;
        });
        return;
    }
    const QString tabela = saida ? QStringLiteral("F_SAIDA_PRODUTOS") : QStringLiteral("F_ENTRADA_PRODUTOS");
    const QString numItem = c.value(QStringLiteral("ITEM")), produto = c.value(QStringLiteral("COD_PRODUTO"));
    guarda([&] {
        if (!primeiro(m_dm,
                      QStringLiteral("select first 1 1 from %1 where COD_EMP = :emp and %2 = :id and ITEM = :item "
                                     "and COD_PRODUTO = :prod")
                          .arg(tabela, colunaId),
                      {{QStringLiteral("emp"), m_cadastros.empresa()},
                       {QStringLiteral("id"), id},
                       {QStringLiteral("item"), inteiro(numItem)},
                       {QStringLiteral("prod"), produto}})
                 .isNull())
            return;
        const double qtd = reaisDe(c.value(QStringLiteral("QTD")), 1000.0);
        const double total = reaisDe(c.value(QStringLiteral("VALOR_PRODUTO")));
        const QString al = c.value(QStringLiteral("AL_ICMS"));
        executa(m_dm,
                QStringLiteral("insert into %1 (ID, %2, COD_EMP, ITEM, COD_PRODUTO, QTD, VALOR, DESCONTO, BCICMS, "
                               "BCICMSR, VALORIPI, AL_ICMS) values (gen_id(GEN_%1, 1), :id, :emp, :item, :prod, "
                               ":qtd, :valor, :desc, :bc, :bcst, :ipi, :al)")
                    .arg(tabela, colunaId),
                {{QStringLiteral("id"), id},
                 {QStringLiteral("emp"), m_cadastros.empresa()},
                 {QStringLiteral("item"), inteiro(numItem)},
                 {QStringLiteral("prod"), produto},
                 {QStringLiteral("qtd"), qtd},
                 {QStringLiteral("valor"), qtd > 0 ? total / qtd : 0.0},
                 {QStringLiteral("desc"), reaisDe(c.value(QStringLiteral("DESCONTO")))},
                 {QStringLiteral("bc"), reaisDe(c.value(QStringLiteral("BCICMS")))},
                 {QStringLiteral("bcst"), reaisDe(c.value(QStringLiteral("BCICMSR")))},
                 {QStringLiteral("ipi"), reaisDe(c.value(QStringLiteral("VALORIPI")))},
                 {QStringLiteral("al"), al.at(0).isDigit() ? reaisDe(al) : 0.0}});
        ++r.contagem.importados;
    });
}

// The exit header of a day's register or a consumer-invoice summary.
int ImportaSintegra::saidaSemCliente(const QVariantMap &valores)
{
    const int id = geraChave(m_dm, "GEN_F_SAIDA");
    QVariantMap v = valores;
    v.insert(QStringLiteral("id"), id);
    v.insert(QStringLiteral("emp"), m_cadastros.empresa());
    v.insert(QStringLiteral("usu"), kx::data::usuarioAtual(m_dm));
    v.insert(QStringLiteral("uf"), textoColuna(m_estado, 2));
    v.insert(QStringLiteral("codir"), m_codIr);
    for (const char *opcional : {"ordemini", "ordemfim", "nnff", "cro"})
        if (!v.contains(QString::fromLatin1(opcional)))
            v.insert(QString::fromLatin1(opcional), QVariant());
    executa(m_dm,
            QStringLiteral("insert into F_SAIDA (ID_SAIDA, COD_EMP, COD_USUARIO, DATAS, UF, ENF, SNF, SSNF, NNF, NNFF, "
                           "ORDEMINI, ORDEMFIM, CRO, VALORC, COD_IR, BCIMP) values (:id, :emp, :usu, :data, :uf, :enf, "
                           ":snf, :ssnf, :nnf, :nnff, :ordemini, :ordemfim, :cro, :valorc, :codir, :bcimp)"),
            v);
    m_criadas[0].insert(id);
    return id;
}

// A fiscal printer's day: its 60M line, then its 60A, 60D and (for a
// company that keeps products) 60I lines, recorded as one exit.
int ImportaSintegra::registro60(const QStringList &linhas, int i, ResultadoSintegra &r)
{
    const QHash<QString, QString> c = campos("60M", linhas.at(i));
    ++r.contagem.r60Real;
    auto doDia = [&](int k, QChar sub) {
        return k < linhas.size() && linhas.at(k).startsWith(QLatin1String("60")) && linhas.at(k).mid(2, 1) == sub;
    };
    int j = i + 1;
    QList<int> analiticos, itens;
    for (; doDia(j, QLatin1Char('A')); ++j)
        analiticos << j;
    for (; doDia(j, QLatin1Char('D')); ++j) {
    }
    if (m_mprod)
        for (; doDia(j, QLatin1Char('I')); ++j)
            itens << j;
    m_progresso += j - i;

    const QString ordem = c.value(QStringLiteral("SNF")).trimmed();
    const QString crz = numero(c.value(QStringLiteral("NNF")));
    // A day already in the books leaves its lines to the main loop, which
    // passes them over.
    if (!primeiro(m_dm,
                  QStringLiteral("select first 1 1 from F_SAIDA where COD_EMP = :emp and DATAS >= :ini and DATAS <= :fim "
                                 "and SNF starting with :snf and NNF starting with :nnf"),
                  {{QStringLiteral("emp"), m_cadastros.empresa()},
                   {QStringLiteral("ini"), QDateTime(m_inicio, QTime(0, 0))},
                   {QStringLiteral("fim"), QDateTime(m_fim, QTime(0, 0))},
                   {QStringLiteral("snf"), ordem},
                   {QStringLiteral("nnf"), crz}})
             .isNull())
        return i + 1;

    const QVariant data = dia(c.value(QStringLiteral("DATA")));
    const QString serie = ordem.isEmpty() ? QStringLiteral("1") : ordem;
    const QString ini = numero(c.value(QStringLiteral("ORDEMINI"))), fim = numero(c.value(QStringLiteral("ORDEMFIM")));
    const double bruta = reaisDe(c.value(QStringLiteral("VENDA_BRUTA")));
    guarda([&] {
        const Especie e = especie(c.value(QStringLiteral("COD_MODELO")), serie, QStringLiteral("Cupom Fiscal - ECF"),
                                  QStringLiteral("ECF"), serie, QStringLiteral("60"),
                                  c.value(QStringLiteral("NUM_SERIE_ECF")), QStringLiteral("2D"));
        const int id = saidaSemCliente({{QStringLiteral("data"), data},
                                        {QStringLiteral("enf"), e.enf},
                                        {QStringLiteral("snf"), e.snf},
                                        {QStringLiteral("ssnf"), textoColuna(e.ssnf, 2)},
                                        {QStringLiteral("nnf"), m_sequencia ? ini : crz},
                                        {QStringLiteral("nnff"), m_sequencia ? QVariant(fim) : QVariant()},
                                        {QStringLiteral("ordemini"), ini},
                                        {QStringLiteral("ordemfim"), fim},
                                        {QStringLiteral("cro"), numero(c.value(QStringLiteral("CRO")))},
                                        {QStringLiteral("valorc"), bruta},
                                        {QStringLiteral("bcimp"), 0.0}});
        qint64 base = 0, deducoes = 0;
        for (int k : std::as_const(analiticos)) {
            const QHash<QString, QString> a = campos("60A", linhas.at(k));
            const qint64 valor = inteiro(a.value(QStringLiteral("VAP")));
            if (valor <= 0)
                continue;
            const QString st = a.value(QStringLiteral("ST"));
            const QString tres = st.left(3).toUpper();
            base += valor;
            if (tres == QLatin1String("DES") || tres == QLatin1String("DEV") || tres == QLatin1String("CAN")
                || (m_stImp && tres.left(1) == QLatin1String("F")))
                deducoes += valor;
            const bool aliquota = st.at(0).isDigit();
            static const QStringList conhecidas{"DES", "DEV", "ISS", "N  ", "CAN", "F  ", "I  "};
            LinhaSaida l{aliquota || conhecidas.contains(tres) ? st.trimmed() : QStringLiteral("N   "),
                         QStringLiteral("5.102"), valor, {}, {}};
            if (aliquota) {
                l.al = reaisDe(st);
                l.icm = icmsDe(*l.al, double(valor) / 100.0);
            }
            gravaLinhaXml(m_dm, m_cadastros.empresa(), "F_SAIDA_SITR", "ID_SAIDA", id, l);
        }
        for (int k : std::as_const(itens)) {
            const QHash<QString, QString> t = campos("60I", linhas.at(k));
            const QString sitr = t.value(QStringLiteral("SITR"));
            const double al = sitr.at(0).isDigit() ? reaisDe(sitr) : 0.0;
            executa(m_dm,
                    QStringLiteral("insert into F_SAIDA_PRODUTOS (ID, ID_SAIDA, COD_EMP, ITEM, COD_PRODUTO, QTD, "
                                   "VALOR, BCICMS, SITR, AL_ICMS) values (gen_id(GEN_F_SAIDA_PRODUTOS, 1), :id, :emp, "
                                   ":item, :prod, :qtd, :valor, :bc, :sitr, :al)"),
                    {{QStringLiteral("id"), id},
                     {QStringLiteral("emp"), m_cadastros.empresa()},
                     {QStringLiteral("item"), inteiro(t.value(QStringLiteral("ITEM")))},
                     {QStringLiteral("prod"), t.value(QStringLiteral("COD_PRODUTO"))},
                     {QStringLiteral("qtd"), reaisDe(t.value(QStringLiteral("QTD")), 1000.0)},
                     {QStringLiteral("valor"), reaisDe(t.value(QStringLiteral("VALOR")))},
                     {QStringLiteral("bc"), reaisDe(t.value(QStringLiteral("BCICMS")))},
                     {QStringLiteral("sitr"), sitr},
                     {QStringLiteral("al"), al > 0 ? QVariant(al) : QVariant()}});
        }
        executa(m_dm, QStringLiteral("update F_SAIDA set BCIMP = :bcimp where ID_SAIDA = :id"),
                {{QStringLiteral("bcimp"), reais(base - deducoes)}, {QStringLiteral("id"), id}});
        r.contagem.importados += 1 + int(itens.size());
    });
    return j;
}

// A summary of consumer invoices: one exit with one breakdown row.
void ImportaSintegra::registro61(const QString &linha, ResultadoSintegra &r)
{
    const QHash<QString, QString> c = campos("61", linha);
    ++r.contagem.r61Real;
    const QString serie = c.value(QStringLiteral("SNF")).trimmed().isEmpty() ? QStringLiteral("D")
                                                                              : c.value(QStringLiteral("SNF")).trimmed();
    // The record carries the first and the last number under one name.
    const QString nnf = numero(linha.mid(45, 6));
    const QVariant data = dia(c.value(QStringLiteral("DATA")));
    const qint64 total = inteiro(c.value(QStringLiteral("VALOR_CONTABIL")));
    const qint64 base = inteiro(c.value(QStringLiteral("BASE_ICMS")));
    const qint64 isentas = inteiro(c.value(QStringLiteral("ISENTAS"))), outras = inteiro(c.value(QStringLiteral("OUTRAS")));
    const QString rate = c.value(QStringLiteral("ALIQUOTA"));
    guarda([&] {
        const QString modelo = c.value(QStringLiteral("COD_MODELO"));
        const Especie e = especie(modelo, serie, QStringLiteral("Cupom Fiscal - ECF"), QStringLiteral("NF"), serie,
                                  QStringLiteral("61"));
        const int id = saidaSemCliente({{QStringLiteral("data"), data},
                                        {QStringLiteral("enf"), e.enf},
                                        {QStringLiteral("snf"), e.snf},
                                        {QStringLiteral("ssnf"), textoColuna(e.ssnf, 2)},
                                        {QStringLiteral("nnf"), nnf},
                                        {QStringLiteral("valorc"), reais(total)},
                                        {QStringLiteral("bcimp"), reais(total)}});
        LinhaSaida l{QString(), QStringLiteral("5.102"), total, {}, {}};
        if (rate.at(1).isDigit()) {
            const double al = reaisDe(rate);
            l.al = al;
            if (base > 0) {
                l.st = rate.trimmed();
                l.vap = base;
                l.icm = icmsDe(al, double(base) / 100.0);
            } else {
                l.st = isentas > 0 ? QStringLiteral("I") : QStringLiteral("N");
                l.vap = isentas > 0 ? isentas : outras > 0 ? outras : total;
                l.icm = icmsDe(al, double(total) / 100.0);
            }
        }
        gravaLinhaXml(m_dm, m_cadastros.empresa(), "F_SAIDA_SITR", "ID_SAIDA", id, l);
    });
}

// Whether the period held the number in that direction before this run.
bool ImportaSintegra::numeroNoPeriodo(bool saida, const QString &nnf) const
{
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(saida ? QStringLiteral("select ID_SAIDA from F_SAIDA where COD_EMP = :emp and DATAS >= :ini and DATAS <= :fim "
                                    "and NNF = :nnf")
                   : QStringLiteral("select ID_ENTRADA from F_ENTRADA where COD_EMP = :emp and DATAE >= :ini and "
                                    "DATAE <= :fim and NNF = :nnf"));
    q.setParams({{QStringLiteral("emp"), m_cadastros.empresa()},
                 {QStringLiteral("ini"), QDateTime(m_inicio, QTime(0, 0))},
                 {QStringLiteral("fim"), QDateTime(m_fim, QTime(0, 0))},
                 {QStringLiteral("nnf"), nnf}});
    for (q.open(); !q.eof(); q.next())
        if (!m_criadas[saida ? 0 : 1].contains(q.value(0).toInt()))
            return true;
    return false;
}

// A transport document: an exit or an entry with one breakdown row whose
// rate comes from its amounts.
void ImportaSintegra::registro70(const QString &linha, ResultadoSintegra &r)
{
    QHash<QString, QString> c = campos("70", linha);
    const bool cancelada = c.value(QStringLiteral("SITUACAO")) == QLatin1String("S");
    const QString cfop = c.value(QStringLiteral("CFOP"));
    const bool saida = inteiro(cfop.left(1)) >= 3;
    const QString nnf = numero(c.value(QStringLiteral("NNF")));
    const QString serie = c.value(QStringLiteral("SNF")) + c.value(QStringLiteral("SSNF"));
    const QString modelo = c.value(QStringLiteral("COD_MODELO"));
    const QVariant data = dia(c.value(QStringLiteral("DATA")));
    const QString baseTxt = c.value(QStringLiteral("BASE_ICMS")), icmsTxt = c.value(QStringLiteral("ICMS"));
    const qint64 base = inteiro(baseTxt), icms = inteiro(icmsTxt), total = inteiro(c.value(QStringLiteral("VALORC")));
    const qint64 outras = inteiro(c.value(QStringLiteral("OUTRAS"))), isentas = inteiro(c.value(QStringLiteral("ISENTAS")));
    const qint64 aliquota = base != 0 && icms != 0 ? qint64(RoundHalfEven(double(icms) / double(base) * 100.0, 0)) : 0;
    const bool tributada = base != 0 && icms != 0 && aliquota >= 1;
    guarda([&] {
        if (numeroNoPeriodo(saida, nnf))
            return;
        const QString s = serie.trimmed().isEmpty() ? QStringLiteral("U") : serie;
        const Especie e = especie(modelo, s, QStringLiteral("Conhecimento de Transporte Rodoviário de Cargas"),
                                  modelo == QLatin1String("57") ? QStringLiteral("DACT") : QStringLiteral("CTRC"), s,
                                  QStringLiteral("70"));
        const QVariant parc = parceiro(saida, c, false);
        const int id = geraChave(m_dm, saida ? "GEN_F_SAIDA" : "GEN_F_ENTRADA");
        QVariantMap v{{QStringLiteral("id"), id},
                      {QStringLiteral("emp"), m_cadastros.empresa()},
                      {QStringLiteral("usu"), kx::data::usuarioAtual(m_dm)},
                      {QStringLiteral("parc"), parc},
                      {QStringLiteral("data"), data},
                      {QStringLiteral("uf"), c.value(QStringLiteral("ESTADO"))},
                      {QStringLiteral("enf"), e.enf},
                      {QStringLiteral("snf"), e.snf},
                      {QStringLiteral("ssnf"), textoColuna(e.ssnf, 2)},
                      {QStringLiteral("nnf"), nnf},
                      {QStringLiteral("valorc"), reais(total)},
                      {QStringLiteral("obs"), cancelada ? QVariant(QStringLiteral("Cancelada")) : QVariant()}};
        // Exits keep the freight terms too: the file writer requires them.
        v.insert(QStringLiteral("cif"), textoColuna(c.value(QStringLiteral("CIF_FOB")), 1));
        const QString st = QString::number(aliquota * 100).rightJustified(4, QLatin1Char('0'));
        LinhaSaida l{QString(), cfopDe(cfop), base, {}, {}};
        if (saida) {
            v.insert(QStringLiteral("codir"), m_codIr);
            executa(m_dm,
                    QStringLiteral("insert into F_SAIDA (ID_SAIDA, COD_EMP, COD_USUARIO, COD_CLI, DATAS, UF, ENF, "
                                   "SNF, SSNF, NNF, VALORC, COD_IR, OBS, CIF_FOB) values (:id, :emp, :usu, :parc, :data, "
                                   ":uf, :enf, :snf, :ssnf, :nnf, :valorc, :codir, :obs, :cif)"),
                    v);
            l.st = tributada ? st : cancelada ? Canc : QStringLiteral("0000");
            l.icm = double(icms) / 100.0;
            l.al = tributada ? double(aliquota) : 0.0;
            gravaLinhaXml(m_dm, m_cadastros.empresa(), "F_SAIDA_SITR", "ID_SAIDA", id, l);
        } else {
            executa(m_dm,
                    QStringLiteral("insert into F_ENTRADA (ID_ENTRADA, COD_EMP, COD_USUARIO, COD_FOR, DATAE, UF, ENF, "
                                   "SNF, SSNF, NNF, VALORC, CIF_FOB, OBS) values (:id, :emp, :usu, :parc, :data, :uf, "
                                   ":enf, :snf, :ssnf, :nnf, :valorc, :cif, :obs)"),
                    v);
            l.st = tributada ? st : QStringLiteral("FRET");
            l.vap = base != 0 ? base : outras != 0 ? outras : isentas;
            if (icms > 0)
                l.icm = double(icms) / 100.0;
            if (base > 0 && icms > 0)
                l.al = double(aliquota);
            gravaLinhaXml(m_dm, m_cadastros.empresa(), "F_ENTRADA_SITR", "ID_ENTRADA", id, l);
            ++r.contagem.ent70Real;
        }
        m_criadas[saida ? 0 : 1].insert(id);
        ++r.contagem.importados;
    });
}

// An inventory line; one already in the inventory of that year is listed.
void ImportaSintegra::registro74(const QString &linha, ResultadoSintegra &r)
{
    const QHash<QString, QString> c = campos("74", linha);
    ++r.contagem.r74Real;
    const int ano = int(inteiro(c.value(QStringLiteral("DATA")).left(4)));
    const QString produto = c.value(QStringLiteral("COD_PROD"));
    const double qtd = reaisDe(c.value(QStringLiteral("QUANTIDADE")), 1000.0);
    const double total = reaisDe(c.value(QStringLiteral("VALOR")));
    guarda([&] {
        const QVariantMap chave{{QStringLiteral("emp"), m_cadastros.empresa()},
                                {QStringLiteral("ano"), ano},
                                {QStringLiteral("prod"), produto}};
        if (!primeiro(m_dm,
                      QStringLiteral("select 1 from F_INVENTARIO where COD_EMP = :emp and ANO = :ano and "
                                     "COD_PROD = :prod"),
                      chave)
                 .isNull()) {
            r.erros << QStringLiteral("Linha: ") + QString::number(m_linha)
                           + QStringLiteral(" Produto já está no inventário de ") + QString::number(ano)
                           + QStringLiteral(": ") + produto.trimmed();
            return;
        }
        QVariantMap v = chave;
        v.insert(QStringLiteral("usu"), kx::data::usuarioAtual(m_dm));
        v.insert(QStringLiteral("qtd"), qtd);
        // Without a quantity there is no unit value to divide out.
        v.insert(QStringLiteral("valor"), qtd > 0 ? total / qtd : 0.0);
        executa(m_dm,
                QStringLiteral("insert into F_INVENTARIO (COD_EMP, ANO, COD_PROD, COD_USUARIO, QTD_ENT, QTD_ATU, "
                               "VALOR) values (:emp, :ano, :prod, :usu, :qtd, :qtd, :valor)"),
                v);
    });
}

// A product the company did not have.
void ImportaSintegra::registro75(const QString &linha, ResultadoSintegra &r)
{
    const QHash<QString, QString> c = campos("75", linha);
    const QString codigo = c.value(QStringLiteral("COD_PRODUTO"));
    auto inteiroDe = [](const QString &t) { return int(RoundHalfEven(reaisDe(t), 0)); };
    const QString icms = c.value(QStringLiteral("AL_ICMS"));
    guarda([&] {
        if (!primeiro(m_dm, QStringLiteral("select 1 from F_PRODUTO where COD_EMP = :emp and COD_PRODUTO = :cod"),
                      {{QStringLiteral("emp"), m_cadastros.empresa()}, {QStringLiteral("cod"), codigo}})
                 .isNull())
            return;
        executa(m_dm,
                QStringLiteral("insert into F_PRODUTO (COD_PRODUTO, COD_EMP, COD_USUARIO, COD_NCM, DESCRICAO, UNIDADE, "
                               "AL_IPI, AL_ICMS, AL_RED_BC, BCICMS_ST) values (:cod, :emp, :usu, :ncm, :descr, :un, "
                               ":ipi, :icms, :red, :bcst)"),
                {{QStringLiteral("cod"), codigo.trimmed()},
                 {QStringLiteral("emp"), m_cadastros.empresa()},
                 {QStringLiteral("usu"), kx::data::usuarioAtual(m_dm)},
                 {QStringLiteral("ncm"), textoColuna(c.value(QStringLiteral("COD_NCM")), 8)},
                 {QStringLiteral("descr"), textoColuna(c.value(QStringLiteral("DESCRICAO")), 530)},
                 {QStringLiteral("un"), textoColuna(c.value(QStringLiteral("UNIDADE")), 6)},
                 {QStringLiteral("ipi"), inteiroDe(c.value(QStringLiteral("AL_IPI")))},
                 {QStringLiteral("icms"), icms.at(0).isDigit() ? inteiroDe(icms) : 0},
                 {QStringLiteral("red"), reaisDe(c.value(QStringLiteral("AL_RED_BC")))},
                 {QStringLiteral("bcst"), reaisDe(c.value(QStringLiteral("BCICMS_ST")))}});
        ++r.contagem.importados;
    });
}

} // namespace kx::fiscal
