#include "esocial/generation/FolhaeSocial.h"

#include "common/DateRoutines.h"
#include "common/TextRoutines.h"
#include "data/UDados.h"
#include "esocial/generation/ChavesSelecionadas.h"
#include "esocial/generation/ConstrutoresTabelas.h"
#include "esocial/generation/EstadoeSocial.h"
#include "esocial/model/eSocialCommon.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"

#include <QRegularExpression>

namespace kx::esocial {

namespace {

QString textoFolha(const Query &q, const char *coluna)
{
    return q.isNull(QLatin1String(coluna)) ? QString() : q.asString(QLatin1String(coluna)).trimmed();
}

QDate dataFolha(const Query &q, const char *coluna)
{
    return q.isNull(QLatin1String(coluna)) ? QDate() : q.asDate(QLatin1String(coluna));
}

QDate dataDigitadaFolha(const QString &texto)
{
    try {
        return StrToDate(texto.trimmed());
    } catch (const EConvertError &e) {
        paraComAviso(QString::fromUtf8(e.what()), kx::ui::MessageKind::Error);
    }
}

} // namespace

void paraComAviso(const QString &texto, kx::ui::MessageKind tipo, const QString &titulo)
{
    kx::ui::dialogs().message(tipo, texto, titulo);
    throw Abort();
}

QList<EmpregadoFolha> empregadosDaSelecao(TDM &dm, int empresa, const QString &chaves)
{
    // The company's register, kept for the chosen keys (as the result lines).
    const QStringList escolhidas = chavesDaLista(chaves, kLarguraMatricula);
    const QSet<QString> chavesEscolhidas(escolhidas.cbegin(), escolhidas.cend());
    QList<EmpregadoFolha> lista;
    if (chavesEscolhidas.isEmpty())
        return lista;
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select * from P_FOLHA where COD_EMP = :emp order by MAT"));
    q.setParam(QStringLiteral("emp"), empresa);
    q.open();
    for (; !q.eof(); q.next()) {
        EmpregadoFolha e;
        e.mat = textoFolha(q, "MAT");
        if (!chavesEscolhidas.contains(e.mat))
            continue;
        e.empregado = textoFolha(q, "EMPREGADO");
        e.cpf = textoFolha(q, "CPF");
        e.pis = textoFolha(q, "PIS");
        e.cctps = textoFolha(q, "CCTPS");
        e.autoMatricula = textoFolha(q, "AUTO_MATRICULA");
        e.agno = textoFolha(q, "AGNO");
        e.autoInfoComplCont = textoFolha(q, "AUTO_INFOCOMPLCONT");
        e.cbo = textoFolha(q, "CBO");
        e.tipoContr = textoFolha(q, "TIPO_CONTR");
        e.causa = textoFolha(q, "CAUSA");
        e.aviso = textoFolha(q, "AVISO");
        e.cat = q.isNull(QStringLiteral("CAT")) ? 0 : q.asInteger(QStringLiteral("CAT"));
        e.diasAviso = q.isNull(QStringLiteral("DIAS_AVISO")) ? 0 : q.asInteger(QStringLiteral("DIAS_AVISO"));
        e.demissao = dataFolha(q, "DEMISSAO");
        e.dtAviso = dataFolha(q, "DTAVISO");
        lista << e;
    }
    return lista;
}

SelecaoFolha selecionaEmpregados(TDM &dm, int empresa, TEstadoeSocial &estado, bool soDemitidosDesde)
{
    estado.RubricasNaoEnviadas.clear();
    SelecaoFolha s;
    s.inicioAnterior = inicioMesAnterior(estado);
    s.empregados = empregadosDaSelecao(dm, empresa, estado.ChavesPendentes);
    estado.ChavesPendentes.clear();
    if (s.inicioAnterior && soDemitidosDesde)
        s.empregados.removeIf([&](const EmpregadoFolha &e) {
            return !e.demissao.isValid() || e.demissao < *s.inicioAnterior;
        });
    for (const EmpregadoFolha &e : s.empregados)
        s.matriculas << e.mat;
    return s;
}

QList<LinhaResultado> leLinhasResultado(TDM &dm, int empresa, const QStringList &matriculas, const QString &condicoes,
                                        const QVariantMap &valores, bool tipoDescendente)
{
    QList<LinhaResultado> linhas;
    if (matriculas.isEmpty())
        return linhas;
    // The company's lines of the period, kept for the chosen employees: a
    // list of a thousand registrations in the select costs the server far
    // more than the lines of the others.
    const QSet<QString> escolhidas(matriculas.cbegin(), matriculas.cend());
    QVariantMap params = valores;
    params.insert(QStringLiteral("emp"), empresa);
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select p.MAT, p.TIPO, p.CODCH, p.REFERENCIA, p.VALOR, p.DATAP, p.GPSP, p.COD_TOMADOR, "
                            "t.GPROV, t.RD, t.PERC from P_PROVENTOS p left outer join P_PTRD t on t.CODCH = p.CODCH "
                            "where p.COD_EMP = :emp %1 order by p.MAT, p.TIPO %2, p.CODCH")
                 .arg(condicoes,
                      tipoDescendente ? QStringLiteral("desc") : QString()));
    q.setParams(params);
    q.open();
    for (; !q.eof(); q.next()) {
        LinhaResultado l;
        l.mat = textoFolha(q, "MAT");
        if (!escolhidas.contains(l.mat))
            continue;
        l.tipo = textoFolha(q, "TIPO");
        l.codch = textoFolha(q, "CODCH");
        l.referencia = textoFolha(q, "REFERENCIA");
        l.codTomador = textoFolha(q, "COD_TOMADOR");
        l.gprov = textoFolha(q, "GPROV");
        l.gprovNulo = q.isNull(QStringLiteral("GPROV"));
        l.rd = textoFolha(q, "RD");
        l.valor = kx::Money::of(q.asDouble(QStringLiteral("VALOR")));
        l.perc = q.isNull(QStringLiteral("PERC")) ? 0 : q.asDouble(QStringLiteral("PERC"));
        l.datap = dataFolha(q, "DATAP");
        l.gpsp = dataFolha(q, "GPSP");
        linhas << l;
    }
    return linhas;
}

QHash<QString, QList<LinhaResultado>> porMatricula(const QList<LinhaResultado> &linhas)
{
    QHash<QString, QList<LinhaResultado>> mapa;
    for (const LinhaResultado &l : linhas)
        mapa[l.mat] << l;
    return mapa;
}

std::optional<double> quantidadeDaReferencia(const QString &referencia)
{
    static const QRegularExpression numero(QStringLiteral("^[^0-9]*([0-9]+(?:[.,][0-9]+)?)"));
    const QRegularExpressionMatch m = numero.match(referencia.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

TIndApurIR indicadorApuracaoIR(const QDate &inicioCompetencia, bool decimoTerceiro)
{
    const QDate desde = decimoTerceiro ? QDate(2021, 1, 1) : QDate(2021, 7, 1);
    return inicioCompetencia >= desde ? TIndApurIR(1) : TIndApurIR(0); // "0", or not written
}

TGrauExp grauDeExposicao(const QString &agno)
{
    const QString a = agno.trimmed();
    if (a == QLatin1String("1"))
        return TGrauExp(1);
    if (a == QLatin1String("2"))
        return TGrauExp(2);
    if (a == QLatin1String("3"))
        return TGrauExp(3);
    return TGrauExp(0);
}

QString matriculaeSocial(const EmpregadoFolha &e)
{
    const bool envia = e.cat < 700 || (e.cat > 700 && e.cat < 780 && e.autoMatricula == QLatin1String("S"));
    if (!envia)
        return {};
    return e.cctps.trimmed().isEmpty() ? e.mat : e.cctps.trimmed();
}

std::optional<QDate> inicioMesAnterior(const TEstadoeSocial &estado)
{
    if (PreparaSefip(estado.MesAnterior).isEmpty())
        return std::nullopt;
    return dataDigitadaFolha(QStringLiteral("01/") + estado.MesAnterior.trimmed());
}

// ---- rubrics ----

TRubricasEnviadas::TRubricasEnviadas(TDM &dm, int empresa)
{
    // A receipt names the rubric by its identifier; a captured one keeps the
    // event id there and the code before " - " in its data.
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select IDENTIFICADOR, DADOS from P_ENVIO_ESOCIAL where COD_EMP = :emp and "
                            "TIPO_EVENTO = 'S-1010'"));
    q.setParam(QStringLiteral("emp"), empresa);
    q.open();
    for (; !q.eof(); q.next()) {
        m_codigos.insert(textoFolha(q, "IDENTIFICADOR"));
        const QString dados = textoFolha(q, "DADOS");
        const int traco = dados.indexOf(QLatin1String(" - "));
        if (traco > 0)
            m_codigos.insert(dados.left(traco).trimmed());
    }
    m_codigos.remove(QString());
}

TRubricasDaFolha::TRubricasDaFolha(TDM &dm, int empresa, const QString &cpfCnpj, TEstadoeSocial &estado)
    : m_enviadas(dm, empresa), m_cpfCnpj(cpfCnpj), m_estado(estado),
      m_indApurIR(indicadorApuracaoIR(estado.DtIniComp, estado.DecimoTerceiro))
{
}

void TRubricasDaFolha::adiciona(TRubricaCollection &lista, const QString &codch, const QString &referencia,
                                kx::Money valor)
{
    const QString codigo = codigoComFilial(codch.trimmed(), m_cpfCnpj);
    if (!m_enviadas.enviada(codigo))
        m_estado.RubricasNaoEnviadas += codch.trimmed() + QLatin1Char(' ');
    TRubricaCollectionItem &r = lista.Add();
    r.codRubr = codigo;
    r.ideTabRubr = QStringLiteral("1");
    r.qtdRubr = quantidadeDaReferencia(referencia).value_or(0);
    r.vrRubr = valor.centavos();
    r.indApurIR = m_indApurIR;
}

void avisaRubricasNaoEnviadas(const TEstadoeSocial &estado)
{
    if (estado.RubricasNaoEnviadas.trimmed().isEmpty())
        return;
    kx::ui::dialogs().message(kx::ui::MessageKind::Error,
                              QStringLiteral("Rúbrica(s): ") + estado.RubricasNaoEnviadas
                                  + QStringLiteral("\r\r não foi(ram) enviada(s) para o E-social\r\r"
                                                   "verifique e tente novamente."));
}

// ---- establishment and lotation ----

EstabelecimentoeSocial estabelecimentoDaInscricao(const QString &nrInsc)
{
    return {inscricaoDoNumero(nrInsc), PreparaSefip(nrInsc.trimmed()).trimmed()};
}

TLotacaoFolha::TLotacaoFolha(TDM &dm, int empresa) : m_empresa(empresa)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select NRINSC from O_LOTACAO where COD_EMP = :emp order by CODLOTACAO desc"));
    q.setParam(QStringLiteral("emp"), empresa);
    q.open();
    m_estab = estabelecimentoDaInscricao(q.eof() ? QString() : textoFolha(q, "NRINSC"));
    q.close();
    q.setSql(QStringLiteral("select COD_TOMADOR from P_TOMADOR where COD_EMP = :emp and COD_TOMADOR = :proprio"));
    q.setParams({{QStringLiteral("emp"), empresa},
                 {QStringLiteral("proprio"), QString::number(empresa).leftJustified(10, QLatin1Char(' '))}});
    q.open();
    if (!q.eof())
        m_proprio = textoFolha(q, "COD_TOMADOR");
}

QString TLotacaoFolha::codLotacao(const QString &codTomadorDaLinha) const
{
    if (!codTomadorDaLinha.trimmed().isEmpty())
        return codTomadorDaLinha.trimmed();
    if (m_proprio.isEmpty())
        paraComAviso(QStringLiteral("Não tem tomador cadastrado em Cadastro de Tomadores com o mesmo número da "
                                       "empresa: %1\r\n\r\nVá em Tomadores/Lotaçoes(1020), inclua e gere novamente")
                            .arg(m_empresa));
    return m_proprio;
}

// ---- earlier period ----

const char *const kDescricaoPeriodoAnterior = "Verbas pagas depois do desligamento";

TTpAcConv tipoDoInstrumento(const QString &resposta)
{
    const QString r = resposta.trimmed().toUpper();
    static const QString letras = QStringLiteral("ABCDEF");
    if (r.size() == 1 && letras.contains(r))
        return TTpAcConv(letras.indexOf(r));
    return TTpAcConv(6);
}

AcordoAnterior perguntaAcordoAnterior(TEstadoeSocial &estado, const QString &empregado)
{
    const QString titulo = QStringLiteral("Inf.Per.Ant. ") + empregado;
    estado.DataConvencao =
        kx::ui::dialogs().inputBox(titulo, QStringLiteral("Data da Convenção: "), QStringLiteral("01/") + estado.Competencia);
    AcordoAnterior a;
    a.dtAcConv = dataDigitadaFolha(estado.DataConvencao);
    a.tpAcConv = tipoDoInstrumento(kx::ui::dialogs().inputBox(
        titulo,
        QStringLiteral("Tipo do instrumento ou situação ensejadora da remuneração\r\n"
                       "relativa a Períodos de Apuração Anteriores\r\n"
                       "A - Acordo Coletivo de Trabalho\r\n"
                       "B - Legislação federal, estadual, municipal ou distrital\r\n"
                       "C - Convenção Coletiva de Trabalho\r\n"
                       "D - Sentença Normativa - Dissídio\r\n"
                       "E - Conversão de Licença Saúde em Acidente de Trabalho\r\n"
                       "F - Outras verbas de natureza salarial ou não salarial\r\n"
                       "    devidas após o desligamento\r\n"
                       "G - Antecipação de diferenças de Acordo, Convenção ou\r\n"
                       "    Dissídio Coletivo\r\n\r\n"
                       "Confirme o periodo de inicio de validade : "),
        QStringLiteral("F")));
    return a;
}

} // namespace kx::esocial
