#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "data/ComandosSql.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "esocial/component/KdxeSocial.h"
#include "esocial/generation/ConstrutoresFolha.h"
#include "esocial/generation/ConstrutoresTabelas.h"
#include "esocial/model/eSocialCommon.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

namespace kx::esocial {

namespace {

bool haLinha(TDM &dm, const QString &sql, const QVariantMap &valores)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(sql);
    q.setParams(valores);
    q.open();
    return !q.eof();
}

// The months from which the company's payments are declared, by its regime
// and eSocial group.
bool declaraPagamentos(const CadastroEmpresaeSocial &empresa, const QDate &inicio)
{
    const bool competencia = empresa.ativico.trimmed() == QLatin1String("Compe");
    const QString grupo = empresa.mpiso.trimmed();
    if (grupo == QLatin1String("2"))
        return inicio >= (competencia ? QDate(2019, 1, 1) : QDate(2019, 2, 1));
    if (grupo == QLatin1String("3"))
        return inicio >= (competencia ? QDate(2021, 5, 1) : QDate(2021, 6, 1));
    return false;
}

// A new periodic event of the run's period: the month, or the year for the
// 13th salary.
template <class Evento>
void preencheEventoDoPeriodo(Evento &e, const TEstadoeSocial &estado)
{
    preencheEventoComum(e);
    preencheIdeEvento(e.ideEvento());
    e.ideEvento().indApuracao = estado.DecimoTerceiro ? TIndApuracao(1) : TIndApuracao(0);
    e.ideEvento().perApur =
        estado.DtIniComp.toString(estado.DecimoTerceiro ? QStringLiteral("yyyy") : QStringLiteral("yyyy-MM"));
}

// The competence's flag as the month's row holds it; empty without a row.
QString flagDaFolha(TDM &dm, int empresa, const TEstadoeSocial &estado)
{
    return kx::data::primeiro(dm,
                              QStringLiteral("select FECHA_FOLHA from O_ACM_MES where COD_EMP = :emp and DATAA >= :ini "
                                             "and DATAA < :depois order by DATAA"),
                              {{QStringLiteral("emp"), empresa},
                               {QStringLiteral("ini"), estado.DtIniComp},
                               {QStringLiteral("depois"), estado.DtFimComp.addDays(1)}})
        .toString()
        .trimmed();
}

} // namespace

PreVerificacaoFechamento preVerificaFechamento(TDM &dm, int empresa, const TEstadoeSocial &estado)
{
    PreVerificacaoFechamento r;
    const CadastroEmpresaeSocial trabalho = leCadastroEmpresa(empresa);
    const bool pagamentos = declaraPagamentos(trabalho, estado.DtIniComp);
    // The head office and its branches share the document's first ten
    // characters.
    Query empresas(dm.DB_Main, dm.Tran_Main);
    empresas.setSql(QStringLiteral("select COD_EMP from O_EMPRESA where CPF_CNPJ like '%' || :raiz || '%' "
                                   "order by CPF_CNPJ"));
    empresas.setParam(QStringLiteral("raiz"), trabalho.cpfCnpj.left(10));
    empresas.open();
    QList<int> codigos;
    for (; !empresas.eof(); empresas.next())
        codigos << empresas.asInteger(QStringLiteral("COD_EMP"));
    const QString ativos = QStringLiteral(
        "select first 1 1 from P_PROVENTOS p join P_FOLHA f on f.COD_EMP = p.COD_EMP and f.MAT = p.MAT "
        "where p.COD_EMP = :emp and coalesce(f.ATIVO, '') <> 'N' and p.%1 >= :ini and p.%1 < :depois");
    for (int c : codigos) {
        const QVariantMap valores{{QStringLiteral("emp"), c},
                                  {QStringLiteral("ini"), estado.DtIniComp},
                                  {QStringLiteral("depois"), estado.DtFimComp.addDays(1)}};
        if (!estado.SemMovimento && haLinha(dm, ativos.arg(QStringLiteral("DATAP")), valores))
            r.temRemun = true;
        if (pagamentos && !estado.SemMovimento && haLinha(dm, ativos.arg(QStringLiteral("GPSP")), valores))
            r.temPagto = true;
    }
    if (estado.DecimoTerceiro)
        r.temPagto = false;
    return r;
}

void aplicaFolhaDoRecibo(TDM &dm, int empresa, const TEstadoeSocial &estado)
{
    if (estado.FolhaNoRecibo.isEmpty())
        return;
    const QVariantMap competencia{{QStringLiteral("emp"), empresa},
                                  {QStringLiteral("ini"), estado.DtIniComp},
                                  {QStringLiteral("depois"), estado.DtFimComp.addDays(1)},
                                  {QStringLiteral("fecha"), estado.FolhaNoRecibo}};
    Query insere(dm.DB_Main, dm.Tran_Main);
    insere.setSql(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA) select :emp, :dataa from RDB$DATABASE "
                                 "where not exists (select 1 from O_ACM_MES where COD_EMP = :emp and DATAA >= :ini "
                                 "and DATAA < :depois)"));
    insere.setParams({{QStringLiteral("emp"), empresa},
                      {QStringLiteral("dataa"), QDateTime(estado.DtFimComp, QTime(0, 0))},
                      {QStringLiteral("ini"), estado.DtIniComp},
                      {QStringLiteral("depois"), estado.DtFimComp.addDays(1)}});
    kx::data::insereSeFaltar(insere, dm.Tran_Main);
    // Only the competence's first row, as the personnel form reads it.
    kx::data::executa(dm,
                      QStringLiteral("update O_ACM_MES set FECHA_FOLHA = :fecha where COD_EMP = :emp and DATAA = "
                                     "(select min(DATAA) from O_ACM_MES where COD_EMP = :emp and DATAA >= :ini and "
                                     "DATAA < :depois)"),
                      competencia);
    dm.Tran_Main->commitRetaining();
}

void TConstrutorS1299::gera(TGeracaoeSocial &g)
{
    TDM &dm = *DM;
    TEstadoeSocial &estado = g.estado;
    const CadastroEmpresaeSocial empresa = leCadastroEmpresa(g.empresa);
    estado.FolhaNoRecibo.clear();
    if (!estado.DecimoTerceiro && flagDaFolha(dm, g.empresa, estado).isEmpty()
        && kx::ui::dialogs().confirm(QStringLiteral("Confirmação do encerramento da folha de pagamento\r\n"
                                                    "Após este procedimento vai desabilitar o botão calcular no pessoal\r\n"
                                                    "Para voltar a habilitar somente executanto o Evento S-1298\r\n"
                                                    "Portanto, não poderá ser feito modificações após envio para o "
                                                    "e-social")))
        estado.FolhaNoRecibo = QStringLiteral("*");

    TEvtFechaEvPer &e = g.componente.Eventos.Periodicos.S1299.Add().evtFechaEvPer;
    preencheEventoDoPeriodo(e, estado);
    if (empresa.cnf1.trimmed().left(2) == QLatin1String("22"))
        e.ideEvento().indGuia = QStringLiteral("1");
    preencheIdeEmpregador(e.ideEmpregador(), g.empregador());

    Query socio(dm.DB_Main, dm.Tran_Main);
    socio.setSql(QStringLiteral("select NOME_SOCIO, CPF from O_SOCIOS where COD_EMP = :emp and ASSINA = 'S' "
                                "order by COD_SOCIO desc"));
    socio.setParam(QStringLiteral("emp"), g.empresa);
    socio.open();
    if (!socio.eof()) {
        e.ideRespInf().nmResp = PreparaSefip(socio.asString(QStringLiteral("NOME_SOCIO")));
        e.ideRespInf().cpfResp = PreparaSefip(socio.asString(QStringLiteral("CPF")));
    }
    e.ideRespInf().telefone = TiraEspacos(PreparaSefip(empresa.telefones.left(14)).trimmed());
    e.ideRespInf().email = empresa.email.trimmed();

    const TSimNao sim = TSimNao(0), nao = TSimNao(1);
    TInfoFech &f = e.infoFech();
    f.evtRemun = estado.TemRemun ? sim : nao;
    f.evtPgtos = !estado.SemMovimento && !estado.DecimoTerceiro && estado.TemPagto ? sim : nao;
    f.evtAqProd = nao;
    f.evtComProd = nao;
    f.evtContratAvNP = nao;
    f.evtInfoComplPer = nao;
    if (!estado.SemMovimento && PreparaSefip(empresa.natuj.trimmed()) != QLatin1String("4124"))
        f.transDCTFWeb = TSimNaoFacultativo(1);
}

void TConstrutorS1298::gera(TGeracaoeSocial &g)
{
    TEstadoeSocial &estado = g.estado;
    estado.FolhaNoRecibo.clear();
    if (kx::ui::dialogs().confirm(QStringLiteral("Quer voltar a folha de pagamento para condição de Aberta ?")))
        estado.FolhaNoRecibo = QStringLiteral(" ");
    TEvtReabreEvPer &e = g.componente.Eventos.Periodicos.S1298.Add().evtReabreEvPer;
    preencheEventoDoPeriodo(e, estado);
    preencheIdeEmpregador(e.ideEmpregador(), g.empregador());
}

} // namespace kx::esocial

namespace kx::esocial {

namespace {

kx::Money somaDasLinhas(TDM &dm, const QString &sql, const QVariantMap &valores, bool cadaUmAoCentavo)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(sql);
    q.setParams(valores);
    q.open();
    kx::Money soma;
    for (; !q.eof(); q.next()) {
        const kx::Money v = kx::Money::of(q.asDouble(QStringLiteral("V")));
        soma += cadaUmAoCentavo ? v.rounded() : v;
    }
    return soma;
}

} // namespace

ReceitasAtividadeConcomitante receitasDoPeriodo(TDM &dm, int empresa, const QDate &inicio, const QDate &fim)
{
    const QVariantMap periodo{{QStringLiteral("emp"), empresa},
                              {QStringLiteral("ini"), inicio},
                              {QStringLiteral("depois"), fim.addDays(1)}};
    const kx::Money vendas =
        somaDasLinhas(dm,
                      QStringLiteral("select VALORC as V from F_SAIDA where COD_EMP = :emp and DATAS >= :ini and "
                                     "DATAS < :depois"),
                      periodo, false);
    const kx::Money canceladas = somaDasLinhas(
        dm,
        QStringLiteral("select s.VAP as V from F_SAIDA_SITR s join F_SAIDA f on f.ID_SAIDA = s.ID_SAIDA and "
                       "f.COD_EMP = s.COD_EMP where f.COD_EMP = :emp and f.DATAS >= :ini and f.DATAS < :depois and "
                       "upper(trim(s.ST)) = 'CANC' and s.VAP > 0"),
        periodo, true);
    const QString servicos = QStringLiteral("select VALOR as V from O_SERVICO where COD_EMP = :emp and DATA >= :ini and "
                                            "DATA < :depois and coalesce(TOM_PRE, '') <> 'T'");
    ReceitasAtividadeConcomitante r;
    r.anexoIV = somaDasLinhas(dm, servicos + QStringLiteral(" and COD_IRA = 'Ax IV'"), periodo, false);
    r.total = vendas - canceladas + somaDasLinhas(dm, servicos, periodo, false);
    return r;
}

int ReceitasAtividadeConcomitante::fatorProposto() const
{
    // Without revenue there is nothing to split.
    if (total <= kx::Money())
        return 0;
    return int(anexoIV.rounded().cents() * 100 / total.rounded().cents());
}

void TConstrutorS1280::gera(TGeracaoeSocial &g)
{
    TDM &dm = *DM;
    TEstadoeSocial &estado = g.estado;
    const CadastroEmpresaeSocial empresa = leCadastroEmpresa(g.empresa);
    const QString classificacao = empresa.cnf1.trimmed().left(2);
    const QString razao = PreparaSefip(empresa.razaoSocial).trimmed();
    if (empresa.perDesfol.isNull()) {
        if (classificacao != QLatin1String("02") && classificacao != QLatin1String("03")
            && classificacao != QLatin1String("99"))
            paraComAviso(QStringLiteral("No cadastro de empresas, na aba Fiscal mudar a classificação tributária(só pode "
                                        "gerar p/ 02,03 e 99)\r\n\r\nClassificação Tributária não pode gerar este "
                                        "evento: ")
                         + empresa.cnf1 + QStringLiteral("\r\n\r\nRazão Social: ") + razao
                         + QStringLiteral("\r\n\r\nVá no cadastro da empresa, corrija e gere novamente"));
        if (classificacao == QLatin1String("99"))
            paraComAviso(QStringLiteral("No cadastro de empresas, na aba Pessoal é necessário preencher com o percentual "
                                        "de desoneração da folha\r\n\r\nIndicativo de Desoneração da Folha: 0 - Não "
                                        "Aplicável\r\nRazão Social: ")
                         + razao + QStringLiteral("\r\n\r\nVá no cadastro da empresa, corrija e gere novamente"));
    }

    TEvtInfoComplPer &e = g.componente.Eventos.Periodicos.S1280.Add().evtInfoComplPer;
    preencheEventoDoPeriodo(e, estado);
    preencheIdeEmpregador(e.ideEmpregador(), g.empregador());
    if (empresa.perDesfol.toDouble() > 0) {
        e.infoSubstPatr().indSubstPatr = TIndSubstPatr(1);
        e.infoSubstPatr().percRedContrib = 0;
    }
    if (classificacao != QLatin1String("03"))
        return;
    const QDate inicio = estado.DecimoTerceiro ? QDate(estado.DtIniComp.year(), 1, 1) : estado.DtIniComp;
    const ReceitasAtividadeConcomitante receitas = receitasDoPeriodo(dm, g.empresa, inicio, estado.DtFimComp);
    const QString mascara = QStringLiteral("###,###,##0.00");
    const QString resposta = kx::ui::dialogs().inputBox(
        QStringLiteral("Fator do Mês"),
        QStringLiteral("Receita do anexo IV:") + FormatFloat(mascara, receitas.anexoIV.centavos())
            + QStringLiteral("\r\n\r\nDividido pela\r\n\r\nReceita Total:") + FormatFloat(mascara, receitas.total.centavos())
            + QStringLiteral("\r\n\r\n Confirme o valor: "),
        QString::number(receitas.fatorProposto()));
    double fator = 0;
    if (!TryStrToFloat(resposta.trimmed(), fator))
        paraComAviso(QStringLiteral("'%1' não é um valor numérico válido").arg(resposta), kx::ui::MessageKind::Error);
    e.infoAtivConcom().fatorMes = estado.DecimoTerceiro ? 0 : fator;
    e.infoAtivConcom().fator13 = estado.DecimoTerceiro ? fator : 0;
}

} // namespace kx::esocial
