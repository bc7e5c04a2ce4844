#include "fiscal/ApuracaoIcms.h"

#include "common/NumberFormat.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"

#include <QDateTime>

namespace kx::fiscal {

namespace {

qint64 centavos(double v)
{
    return qint64(RoundHalfEven(v, 2) * 100.0 + (v < 0 ? -0.5 : 0.5));
}

QString valorMemo(double v)
{
    return NumberField(v, 15, 14).trimmed();
}

QString campo(double v, const QString &mascara)
{
    return FormatFloat(mascara, v).rightJustified(18, QLatin1Char(' '));
}

const QStringList &zeradasNaEstimativa()
{
    static const QStringList c = {QStringLiteral("DEB"),   QStringLiteral("TOTALD"),  QStringLiteral("CRED"),
                                  QStringLiteral("TOTALC"), QStringLiteral("SCRED"),  QStringLiteral("EVC"),
                                  QStringLiteral("EBC"),   QStringLiteral("EO"),      QStringLiteral("SVC"),
                                  QStringLiteral("SBC"),   QStringLiteral("TOTALCA"), QStringLiteral("SCPA")};
    return c;
}

} // namespace

bool modoEstimativa(int modo)
{
    return modo == ModoEstimativa || modo == ServicoEstimativa;
}

SomasLivro somaLivro(bool entrada, const QList<DocumentoLivro> &documentos, const QHash<QString, QString> &classes,
                     QStringList &memo)
{
    const QString livro = entrada ? QStringLiteral("Entradas") : QStringLiteral("Saidas");
    const QStringList substituicao = entrada ? QStringList{QStringLiteral("1.40"), QStringLiteral("2.40")}
                                             : QStringList{QStringLiteral("5.40"), QStringLiteral("6.40")};
    SomasLivro s;
    for (const DocumentoLivro &d : documentos) {
        const QString data = d.data.toString(QStringLiteral("dd/MM/yyyy"));
        s.valorContabil += d.valorc;
        double distribuido = 0;
        for (const LinhaLivro &l : d.linhas) {
            if (l.vap > 0)
                distribuido += RoundHalfEven(l.vap, 2);
            // A CFOP that does not start with a digit says no direction.
            const QChar primeiro = l.cf.isEmpty() ? QChar() : l.cf.at(0);
            if (primeiro.isDigit()) {
                const int digito = primeiro.digitValue();
                if (entrada ? digito > 4 : digito < 5)
                    memo << QStringLiteral("Existe CFOP lançado errado no Livro de ") + livro +
                                QStringLiteral(" DATA: ") + data + QStringLiteral("    NF: ") + d.nnf;
            }
            const auto classe = classes.constFind(l.st);
            if (classe == classes.constEnd() || !(l.vap > 0))
                continue;
            if (*classe == QLatin1String("TR")) {
                s.base += l.vap;
                if (l.icm > 0)
                    s.imposto += l.icm;
            } else if (*classe == QLatin1String("IS")) {
                s.isentas += l.vap;
            } else if (*classe == QLatin1String("OU")) {
                s.outras += l.vap;
                if (substituicao.contains(l.cf.left(4)))
                    s.substituicao += l.vap;
            }
        }
        if (centavos(d.valorc) != centavos(distribuido))
            memo << (entrada ? QStringLiteral("ENTRADAS-->         O valor contábil: ")
                             : QStringLiteral("SAIDAS-->           O valor contábil: ")) +
                        valorMemo(d.valorc) + QStringLiteral(" Difere do total distribuido por CFOP: ") +
                        valorMemo(distribuido) + QStringLiteral(" DATA: ") + data + QStringLiteral("    NF: ") +
                        d.nnf;
    }
    return s;
}

QList<DocumentoLivro> leLivro(Database *db, Transaction *tr, int codEmp, const QDate &inicio, const QDate &fim,
                              bool entrada, bool porEstado)
{
    // Table and column names are fixed here, never typed.
    const QString tabela = entrada ? QStringLiteral("F_ENTRADA") : QStringLiteral("F_SAIDA");
    const QString id = entrada ? QStringLiteral("ID_ENTRADA") : QStringLiteral("ID_SAIDA");
    const QString data = entrada ? QStringLiteral("DATAE") : QStringLiteral("DATAS");
    const QVariantMap params{{QStringLiteral("emp"), codEmp},
                             {QStringLiteral("ini"), meiaNoite(inicio)},
                             {QStringLiteral("fim"), meiaNoite(fim)}};
    const QString periodo = QStringLiteral("where COD_EMP = :emp and %1 >= :ini and %1 <= :fim").arg(data);

    QList<DocumentoLivro> docs;
    QHash<qint64, int> indice;
    Query q(db, tr);
    q.setSql(QStringLiteral("select %1, %2, NNF, VALORC, ENF, UF, %3 as BCIMP, SNF, SSNF, %4 as NNFF, %5 as EMISSAO,\n"
                            "%6 as PARTICIPANTE, OBS, BCIPI, %7 as IPI, ISIPI, OUIPI from %8\n%9\norder by %10%2, ENF, SNF, NNF")
                 .arg(id, data, entrada ? QStringLiteral("cast(null as double precision)") : QStringLiteral("BCIMP"),
                      entrada ? QStringLiteral("cast(null as varchar(9))") : QStringLiteral("NNFF"),
                      entrada ? QStringLiteral("DATAD") : QStringLiteral("cast(null as timestamp)"),
                      entrada ? QStringLiteral("COD_FOR") : QStringLiteral("COD_CLI"),
                      entrada ? QStringLiteral("ICIPI") : QStringLiteral("IDIPI"), tabela, periodo,
                      porEstado ? QStringLiteral("UF, ") : QString()));
    q.setParams(params);
    const auto valor = [&q](const QString &coluna) { return q.isNull(coluna) ? 0.0 : q.asDouble(coluna); };
    const auto texto = [&q](const QString &coluna) { return q.asString(coluna).trimmed(); };
    for (q.open(); !q.eof(); q.next()) {
        indice.insert(q.asLargeInt(id), int(docs.size()));
        DocumentoLivro d{q.asDate(data), texto(QStringLiteral("NNF")), valor(QStringLiteral("VALORC")), {},
                         texto(QStringLiteral("ENF")), texto(QStringLiteral("UF")), valor(QStringLiteral("BCIMP"))};
        d.snf = texto(QStringLiteral("SNF"));
        d.ssnf = texto(QStringLiteral("SSNF"));
        d.nnff = texto(QStringLiteral("NNFF"));
        d.emissao = q.asDate(QStringLiteral("EMISSAO"));
        d.participante = texto(QStringLiteral("PARTICIPANTE"));
        d.obs = texto(QStringLiteral("OBS"));
        d.bcipi = valor(QStringLiteral("BCIPI"));
        d.ipi = valor(QStringLiteral("IPI"));
        d.isipi = valor(QStringLiteral("ISIPI"));
        d.ouipi = valor(QStringLiteral("OUIPI"));
        docs.append(d);
    }
    q.close();

    Query l(db, tr);
    l.setSql(QStringLiteral("select %1, ST, CF, VAP, ICM, AL from %2_SITR\nwhere COD_EMP = :emp and %1 in "
                            "(select %1 from %2 %3)\norder by %1, ID")
                 .arg(id, tabela, periodo));
    l.setParams(params);
    for (l.open(); !l.eof(); l.next()) {
        const auto it = indice.constFind(l.asLargeInt(id));
        if (it == indice.constEnd())
            continue;
        docs[*it].linhas.append({l.asString(QStringLiteral("ST")).trimmed(), l.asString(QStringLiteral("CF")).trimmed(),
                                 l.isNull(QStringLiteral("VAP")) ? 0.0 : l.asDouble(QStringLiteral("VAP")),
                                 l.isNull(QStringLiteral("ICM")) ? 0.0 : l.asDouble(QStringLiteral("ICM")),
                                 l.isNull(QStringLiteral("AL")) ? 0.0 : l.asDouble(QStringLiteral("AL"))});
    }
    return docs;
}

QHash<QString, QString> classesSitr(Database *db, Transaction *tr)
{
    QHash<QString, QString> c;
    Query q(db, tr);
    q.setSql(QStringLiteral("select COD_SITR, OP from T_SITR"));
    for (q.open(); !q.eof(); q.next())
        c.insert(q.asString(QStringLiteral("COD_SITR")).trimmed(), q.asString(QStringLiteral("OP")).trimmed());
    return c;
}

Estimativa estimativa(double baseSaidas, const QVariant &ufirp, const QList<FaixaIcms> &faixas)
{
    Estimativa e;
    const double vrte = ufirp.isNull() ? 0 : ufirp.toDouble();
    if (!(vrte > 0) || faixas.isEmpty())
        return e;
    e.calculada = true;
    e.vrte = baseSaidas / vrte;
    const FaixaIcms *faixa = &faixas.last();
    for (const FaixaIcms &f : faixas) {
        if (f.ri <= e.vrte && e.vrte <= f.rs) {
            faixa = &f;
            break;
        }
    }
    const double estimado = faixa->periodoi < QDate(2004, 1, 1)
        ? faixa->al / 100 * e.vrte
        : (e.vrte - faixa->ri) * (faixa->al / 100) + faixa->recm;
    e.imposto = qMax(estimado * vrte, 0.0);
    return e;
}

QList<FaixaIcms> faixasEmVigor(Database *db, Transaction *tr, const QDate &inicio, const QDate &fim)
{
    QList<FaixaIcms> faixas;
    Query q(db, tr);
    q.setSql(QStringLiteral("select * from T_ICMS\nWHERE periodoi <= :ini\nAND periodof >= :fim\n"
                            "OR periodoi <= :ini\nAND periodof IS NULL\nORDER BY periodoi,faixa"));
    q.setParam(QStringLiteral("ini"), meiaNoite(inicio));
    q.setParam(QStringLiteral("fim"), meiaNoite(fim));
    for (q.open(); !q.eof(); q.next())
        faixas.append({q.asDate(QStringLiteral("PERIODOI")), q.asDouble(QStringLiteral("RI")),
                       q.asDouble(QStringLiteral("RS")), q.asDouble(QStringLiteral("AL")),
                       q.asDouble(QStringLiteral("RECM"))});
    return faixas;
}

bool bemNoPeriodo(const BemCiap &bem, const QDate &inicio, int mesesCiap)
{
    if (!bem.aquisicao.isValid())
        return false;
    const QDate comeco(bem.aquisicao.year(), bem.aquisicao.month(), 15);
    const QDate termino = bem.baixa.isValid() ? QDate(bem.baixa.year(), bem.baixa.month(), 15)
                                              : comeco.addMonths(mesesCiap > 0 ? mesesCiap : 48);
    const QDate meio(inicio.year(), inicio.month(), 15);
    return comeco <= meio && meio < termino;
}

double somaCreditosCiap(const QList<BemCiap> &bens, const QDate &inicio, int mesesCiap)
{
    double soma = 0;
    for (const BemCiap &b : bens)
        if (b.credito > 0 && bemNoPeriodo(b, inicio, mesesCiap))
            soma += b.credito;
    return soma;
}

QList<BemCiap> bensCiap(Database *db, Transaction *tr, int codEmp)
{
    QList<BemCiap> bens;
    Query q(db, tr);
    q.setSql(QStringLiteral("select DATA_AQUISICAO, DATA_BAIXA, VALOR_CREDITO from F_ENTRADA_BEM\n"
                            "where COD_EMP = :emp and ID_ENTRADA is not null\nORDER BY COD_BEM"));
    q.setParam(QStringLiteral("emp"), codEmp);
    for (q.open(); !q.eof(); q.next())
        bens.append({q.asDate(QStringLiteral("DATA_AQUISICAO")), q.asDate(QStringLiteral("DATA_BAIXA")),
                     q.isNull(QStringLiteral("VALOR_CREDITO")) ? 0.0 : q.asDouble(QStringLiteral("VALOR_CREDITO"))});
    return bens;
}

CreditoCiap creditoCiap(double somaCreditos, double baseSaidas, double valorContabilSaidas)
{
    CreditoCiap c;
    if (!(somaCreditos > 0))
        return c;
    const double razao = valorContabilSaidas > 0 ? baseSaidas / valorContabilSaidas : 0;
    c.fator = razao / 48 * 100;
    c.credito = RoundHalfEven(razao * somaCreditos / 48, 2);
    return c;
}

QDate vencimentoIcms(const QDate &inicio)
{
    const QDate depois = inicio.addDays(45);
    QDate venc = depois.addDays(-depois.day()).addDays(2);
    if (venc.dayOfWeek() == Qt::Saturday)
        venc = venc.addDays(2);
    else if (venc.dayOfWeek() == Qt::Sunday)
        venc = venc.addDays(1);
    return venc;
}

EmpresaIcms EmpresaIcms::de(Dataset *empresa)
{
    auto texto = [empresa](const char *c) { return empresa->value(QLatin1String(c)).toString().trimmed(); };
    EmpresaIcms e;
    e.codEmp = empresa->value(QStringLiteral("COD_EMP")).toInt();
    e.MMEPES = texto("MMEPES");
    e.MCIAP = texto("MCIAP");
    e.MIPI = texto("MIPI");
    return e;
}

QMap<QString, QString> camposEstimativa(const ResultadoApuracao &r)
{
    const QString dois = QStringLiteral(",0.00");
    QMap<QString, QString> c;
    c.insert(QStringLiteral("edtFamv"), campo(r.estimativa.vrte, QStringLiteral(",0.0000")));
    c.insert(QStringLiteral("edtFatmr"), campo(r.saidas.base, dois));
    c.insert(QStringLiteral("edtSaiStr"), campo(r.saidas.substituicao, dois));
    c.insert(QStringLiteral("edtEntStr"), campo(r.entradas.substituicao, dois));
    c.insert(QStringLiteral("edtOev1"),
             campo(r.entradas.valorContabil - (r.entradas.base + r.entradas.substituicao), dois));
    c.insert(QStringLiteral("edtOsv1"), campo(r.saidas.valorContabil - (r.saidas.base + r.saidas.substituicao), dois));
    for (const char *zero : {"edtSaiAto", "edtSaiN25", "edtEntN811", "edtIRecAtoSai"})
        c.insert(QLatin1String(zero), campo(0, dois));
    return c;
}

ApuracaoPeriodo::ApuracaoPeriodo(TDM &dm, int modo)
    : m_dm(dm), m_modo(modo), m_registro(dm.FS_Rap, dm.DB_Main, dm.Tran_Main)
{
}

ResultadoApuracao ApuracaoPeriodo::apura(const EmpresaIcms &empresa, const QDate &inicio, const QDate &fim,
                                         const QVariant &ufirp, int mesesCiap)
{
    ResultadoApuracao r;
    const PeriodoAnterior anterior = m_registro.anterior(empresa.codEmp, inicio);
    r.transportado = creditoATransportar(anterior, empresa.MMEPES);
    r.edtNPP = primeiraPagina(anterior, PaginaApuracao, fim);
    m_registro.abrePeriodo(empresa.codEmp, inicio, fim);

    Database *db = m_dm.DB_Main;
    Transaction *tr = m_dm.Tran_Main;
    const QHash<QString, QString> classes = classesSitr(db, tr);
    r.entradas = somaLivro(true, leLivro(db, tr, empresa.codEmp, inicio, fim, true), classes, r.memo);
    r.saidas = somaLivro(false, leLivro(db, tr, empresa.codEmp, inicio, fim, false), classes, r.memo);

    const bool estimado = modoEstimativa(m_modo);
    TotaisApuracao normal;
    if (estimado) {
        r.estimativa = estimativa(r.saidas.base, ufirp, faixasEmVigor(db, tr, inicio, fim));
        if (r.estimativa.calculada)
            r.aPagar = r.estimativa.imposto;
    } else {
        if (empresa.MCIAP == QLatin1String("S")) {
            r.somaCiap = somaCreditosCiap(bensCiap(db, tr, empresa.codEmp), inicio, mesesCiap);
            r.ciap = creditoCiap(r.somaCiap, r.saidas.base, r.saidas.valorContabil);
        }
        // The books' own balances, before the lines the user types.
        const QHash<QString, double> livros{{QStringLiteral("DEB"), r.saidas.imposto},
                                            {QStringLiteral("CRED"), r.entradas.imposto},
                                            {QStringLiteral("SCPA"), r.transportado}};
        normal = calculaTotais([&livros](const QString &c) { return QVariant(livros.value(c)); });
        r.aPagar = normal.IREC;
    }

    const bool totais = m_modo == ModoNormal || m_modo == ModoEstimativa;
    m_registro.salva([&](Dataset &rap) {
        if (empresa.MMEPES == QLatin1String("S"))
            for (const QString &c : zeradasNaEstimativa())
                rap.setValue(c, 0.0);
        if (r.transportado > 0)
            rap.setValue(QStringLiteral("SCPA"), r.transportado);
        if (estimado) {
            if (r.estimativa.calculada) {
                rap.setValue(QStringLiteral("SDEV"), r.aPagar);
                rap.setValue(QStringLiteral("IREC"), r.aPagar);
            }
        } else {
            if (r.ciap.credito > 0) {
                rap.setValue(QStringLiteral("CREDITO_DOC1"), QStringLiteral("Creditos ref. aquisicao de ativo permanente"));
                rap.setValue(QStringLiteral("CREDITO_VOC1"), r.ciap.credito);
            }
            rap.setValue(QStringLiteral("SDEV"), normal.SDEV);
            rap.setValue(QStringLiteral("SCRED"), empresa.MMEPES == QLatin1String("N") ? normal.SCRED : 0.0);
            rap.setValue(QStringLiteral("IREC"), normal.IREC);
            rap.setValue(QStringLiteral("TOTALD"), normal.TOTALD);
            rap.setValue(QStringLiteral("TOTALC"), normal.TOTALC);
            rap.setValue(QStringLiteral("EVC"), r.entradas.valorContabil);
            rap.setValue(QStringLiteral("EBC"), r.entradas.base);
            rap.setValue(QStringLiteral("CRED"), r.entradas.imposto);
            rap.setValue(QStringLiteral("EI"), r.entradas.isentas);
            rap.setValue(QStringLiteral("EO"), r.entradas.outras);
            rap.setValue(QStringLiteral("SVC"), r.saidas.valorContabil);
            rap.setValue(QStringLiteral("SBC"), r.saidas.base);
            rap.setValue(QStringLiteral("DEB"), r.saidas.imposto);
            rap.setValue(QStringLiteral("SI"), r.saidas.isentas);
            rap.setValue(QStringLiteral("SO"), r.saidas.outras);
            rap.setValue(QStringLiteral("FATOR"), r.ciap.fator);
        }
        if (totais)
            escreveTotais(rap, calculaTotais([&rap](const QString &c) { return rap.value(c); }), estimado);
    });

    if (r.aPagar > 0)
        r.vencimento = vencimentoIcms(inicio);
    if (estimado && r.estimativa.calculada)
        r.camposEstimativa = camposEstimativa(r);
    return r;
}

void ApuracaoPeriodo::Calcula()
{
    // A value still being typed in the form is the row's first.
    if (!m_registro.dataset()->updateRecord())
        return;
    const bool estimado = modoEstimativa(m_modo);
    m_registro.salva([estimado](Dataset &rap) {
        escreveTotais(rap, calculaTotais([&rap](const QString &c) { return rap.value(c); }), estimado);
    });
}

void ApuracaoPeriodo::fecha(int contadorPaginas)
{
    if (contadorPaginas <= 0 || !m_registro.aberto())
        return;
    m_registro.salva([contadorPaginas](Dataset &rap) { rap.setValue(PaginaApuracao, contadorPaginas); });
}

QVariant vrteDoMes(Database *db, Transaction *tr, const QDate &inicio)
{
    Query q(db, tr);
    q.setSql(QStringLiteral("select UFIRP from O_IM where MES = :mes and ANO = :ano"));
    q.setParam(QStringLiteral("mes"), inicio.month());
    q.setParam(QStringLiteral("ano"), inicio.year());
    q.open();
    return q.eof() ? QVariant() : q.value(0);
}

namespace {

int mesesCiap(Database *db, Transaction *tr)
{
    Query q(db, tr);
    q.setSql(QStringLiteral("select first 1 MESESCIAP from O_VARIAVEL"));
    q.open();
    return q.eof() ? 0 : q.value(0).toInt();
}

} // namespace

double icmsAPagar(TDM &dm, int modo, const QDate &inicio, const QDate &fim)
{
    ApuracaoPeriodo apuracao(dm, modo);
    const ResultadoApuracao r =
        apuracao.apura(EmpresaIcms::de(dm.OS_Empresas), inicio, fim, vrteDoMes(dm.DB_Main, dm.Tran_Main, inicio),
                       mesesCiap(dm.DB_Main, dm.Tran_Main));
    const double valor = modoEstimativa(modo) ? r.aPagar : dm.FS_Rap->value(QStringLiteral("IREC")).toDouble();
    return valor > 0 ? RoundHalfEven(valor, 2) : 0;
}

} // namespace kx::fiscal
