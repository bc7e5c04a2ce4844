#include "reinf/generation/ConstrutoresReinf.h"

#include "common/Money.h"
#include "common/TextRoutines.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "reinf/component/KdxReinf.h"

#include <QStringList>

namespace kx::reinf {

namespace {

QString textoDaLinha(Dataset *d, const char *campo)
{
    return d && d->isOpen() && !d->isEmpty() ? d->value(QLatin1String(campo)).toString() : QString();
}

void paraComErro(const QStringList &linhas)
{
    kx::ui::dialogs().message(kx::ui::MessageKind::Error, linhas.join(QLatin1Char('\n')));
}

// The company's inscription: a CNPJ of 14 characters, else a CPF.
struct InscricaoEmpresa
{
    TTipoInscricaoReinf tipo = insCNPJ;
    QString numero;
};

InscricaoEmpresa inscricaoDe(const QString &cpfCnpj)
{
    const QString numero = PreparaSefip(cpfCnpj);
    return {numero.size() == 14 ? insCNPJ : insCPF, numero};
}

template <class Evento>
void cabecalho(Evento &e)
{
    e.Sequencial = 0;
    e.ideEvento.procEmi = pe1;
    e.ideEvento.verProc = QStringLiteral("1.0");
}

TClassTrib classTribDoCodigo(const QString &codigo)
{
    for (int i = 0; i < 20; ++i)
        if (ClassTribParaTexto(TClassTrib(i)) == codigo)
            return TClassTrib(i);
    return TClassTrib(0);
}

// A construction work's indicator from the taker register: "2" partial
// contract, anything else taken as total contract.
TIndObra indObraDoCadastro(const QString &codchRsr)
{
    return TIndObra(codchRsr.trimmed() == QLatin1String("2") ? 2 : 1);
}

const QString kSemDocumento[] = {
    QStringLiteral("É obrigátorio preencher os dados do tomador para gerar este evento"),
    QStringLiteral("Para toda as notas fiscais de serviço que tiveram retenção de INSS."),
    QStringLiteral("O evento não será enviado."),
};

} // namespace

std::optional<PeriodoReinf> periodoDoMes(const QString &cp)
{
    const QDate ini = QDate::fromString(QStringLiteral("01/") + cp.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!ini.isValid())
        return std::nullopt;
    PeriodoReinf p;
    p.ini = ini;
    p.fim = ini.addDays(ini.daysInMonth() - 1);
    p.iniSql = p.ini.toString(QStringLiteral("MM/dd/yyyy"));
    p.fimSql = p.fim.toString(QStringLiteral("MM/dd/yyyy"));
    p.perApur = ini.toString(QStringLiteral("yyyy-MM"));
    return p;
}

QString mesInicialReinf(const QDate &hoje)
{
    return hoje.addDays(-35).toString(QStringLiteral("MM/yyyy"));
}

QString telefoneReinf(const QString &texto)
{
    return TiraEspacos(PreparaSefip(texto.left(14)).trimmed());
}

QString TConstrutoresReinf::perguntaCprb()
{
    const QString titulo =
        QStringLiteral("Indicativo se o prestador é contribuinte da contribuição previdenciária sobre a receita bruta (CPRB)");
    const QString pergunta = QStringList{
        QStringLiteral("A qual reduz a alíquota de 11% para 3,5% na retenção de contribuição previdenciária:"),
        QStringLiteral("0 - Não é contribuinte da CPRB - retenção de 11%"),
        QStringLiteral("1 - É contribuinte da CPRB - retenção de 3,5%."),
        QString(),
        QStringLiteral("Digite a opção (0 ou 1): "),
    }.join(QLatin1Char('\n'));
    for (;;) {
        const QString resposta = kx::ui::dialogs().inputBox(titulo, pergunta, QStringLiteral("0")).trimmed();
        if (resposta == QLatin1String("0") || resposta == QLatin1String("1"))
            return resposta;
    }
}

bool TConstrutoresReinf::gera(const QString &evento)
{
    if (evento == QLatin1String("R-1000"))
        return GerarReinf1000();
    if (evento == QLatin1String("R-2010"))
        return GerarReinf2010();
    if (evento == QLatin1String("R-2020"))
        return GerarReinf2020();
    if (evento == QLatin1String("R-2098"))
        return GerarReinf2098();
    if (evento == QLatin1String("R-2099"))
        return GerarReinf2099();
    return true;
}

bool TConstrutoresReinf::GerarReinf1000()
{
    Dataset *emp = m_dm.OS_Empresas;
    kx::data::reabre(m_dm.OS_Socios,
                     {QStringLiteral("select * from O_SOCIOS where cod_emp = :emp and assina = 'S'"),
                      {{QStringLiteral("emp"), m_ctx.empresa}}});

    TR1000Collection &lista = m_reinf.Events.EventLists.R1000;
    lista.Clear();
    TevtInfoContri &e = lista.Add().evtInfoContri;
    cabecalho(e);
    e.Operacao = m_ctx.operacao == 1 ? opAlteracao : m_ctx.operacao == 2 ? opExclusao : opInclusao;
    const InscricaoEmpresa insc = inscricaoDe(textoDaLinha(emp, "CPF_CNPJ"));
    e.ideContri.tpInsc = insc.tipo;
    e.ideContri.nrInsc = insc.numero;
    e.infoContri.idePeriodo.iniValid = m_ctx.periodo.perApur;

    TInfoCadastro &cad = e.infoContri.infoCadastro();
    const QString codTrib = textoDaLinha(emp, "COD_TRIB").trimmed();
    // Removing the taxpayer is a device of the restricted environment only;
    // in production a change is a true change.
    if (e.Operacao == opAlteracao && m_ctx.restrita) {
        e.ideEvento.verProc = QStringLiteral("RemoverContribuinte");
        cad.classTrib = classTribDoCodigo(QStringLiteral("00"));
    } else {
        cad.classTrib = classTribDoCodigo(codTrib == QLatin1String("Y") ? QStringLiteral("01") : QStringLiteral("99"));
    }
    const bool escritura = codTrib == QLatin1String("P") || codTrib == QLatin1String("R") || codTrib == QLatin1String("C");
    cad.indEscrituracao = TIndEscrituracao(escritura ? 1 : 0);
    const QVariant desoneracao = emp->value(QStringLiteral("PER_DESFOL"));
    cad.indDesoneracao = TIndDesoneracao(!desoneracao.isNull() && desoneracao.toDouble() > 0 ? 1 : 0);
    cad.indAcordoIsenMulta = TIndAcordoIsenMulta(0);
    cad.indSitPJ = TIndSitPJ(0);

    Dataset *socios = m_dm.OS_Socios;
    if (socios->isEmpty()) {
        paraComErro({QStringLiteral("Não foi encontrado o CPF do sócio que assina!"),
                     QStringLiteral("Vá no cadastro de empresas e inclua as informações do sócio que assina."),
                     QStringLiteral("O evento não será enviado.")});
        return false;
    }
    cad.contato.nmCtt = PreparaSefip(socios->value(QStringLiteral("NOME_SOCIO")).toString()).trimmed();
    cad.contato.cpfCtt = PreparaSefip(socios->value(QStringLiteral("CPF")).toString()).trimmed();
    cad.contato.foneFixo = telefoneReinf(textoDaLinha(emp, "TELEFONES"));
    cad.contato.foneCel = telefoneReinf(textoDaLinha(m_dm.OS_Variavel, "TELEFONES"));
    cad.contato.email = textoDaLinha(emp, "EMAIL").trimmed();

    cad.softHouse.Clear();
    TSoftwareHouseCollectionItem &casa = cad.softHouse.New();
    casa.cnpjSoftHouse = SoDigitos(m_ctx.softwareHouse.cnpj);
    casa.nmRazao = m_ctx.softwareHouse.nome.trimmed();
    casa.nmCont = m_ctx.softwareHouse.contato.trimmed();
    casa.telefone = SoDigitos(m_ctx.softwareHouse.telefone1);
    casa.email = m_ctx.softwareHouse.email.trimmed();

    // The new validity of a change: the start of the taxpayer's obligation
    // by its eSocial group, or the month when it was founded later.
    const QDate fundacao = emp->value(QStringLiteral("DATAF")).toDate();
    const bool grupo3 = textoDaLinha(emp, "MPISO").trimmed() == QLatin1String("3");
    const QDate inicio = grupo3 ? QDate(2018, 7, 1) : QDate(2017, 1, 1);
    e.infoContri.novaValidade().iniValid = !fundacao.isValid() || fundacao < inicio
        ? (grupo3 ? QStringLiteral("2019-01") : QStringLiteral("2017-01"))
        : m_ctx.periodo.perApur;
    return true;
}

bool TConstrutoresReinf::GerarReinf2010()
{
    return servicos(true);
}

bool TConstrutoresReinf::GerarReinf2020()
{
    return servicos(false);
}

bool TConstrutoresReinf::servicos(bool tomados)
{
    const QString condicao = tomados ? QStringLiteral("TOM_PRE = 'T'") : QStringLiteral("(TOM_PRE <> 'T' or TOM_PRE is null)");
    const QString doMes = QStringLiteral("cod_emp = :emp and data >= :ini and data <= :fim and valor_rti > 0 and ") + condicao;
    QVariantMap params{{QStringLiteral("emp"), m_ctx.empresa},
                       {QStringLiteral("ini"), m_ctx.periodo.ini},
                       {QStringLiteral("fim"), m_ctx.periodo.fim}};

    QStringList codigos;
    {
        Query qr(m_dm.DB_Main, m_dm.Tran_Main);
        qr.setSql(QStringLiteral("select distinct cod_tomador from O_SERVICO where ") + doMes
                  + QStringLiteral(" order by cod_tomador"));
        qr.setParams(params);
        for (qr.open(); !qr.eof(); qr.next())
            codigos << qr.value(0).toString();
    }
    kx::data::reabre(m_dm.PS_Tomador, {QStringLiteral("select * from P_TOMADOR where cod_emp = :emp order by cod_tomador"),
                                       {{QStringLiteral("emp"), m_ctx.empresa}}});

    Dataset *emp = m_dm.OS_Empresas;
    const InscricaoEmpresa insc = inscricaoDe(textoDaLinha(emp, "CPF_CNPJ"));
    if (tomados)
        m_reinf.Events.EventLists.R2010.Clear();
    else
        m_reinf.Events.EventLists.R2020.Clear();

    for (const QString &codigo : codigos) {
        struct Nota
        {
            QString nota;
            QDate data;
            double valor;
            double retido;
            QString tipoServico;
        };
        QList<Nota> notas;
        {
            Query q(m_dm.DB_Main, m_dm.Tran_Main);
            q.setSql(QStringLiteral("select * from O_SERVICO where ") + doMes
                     + QStringLiteral(" and cod_tomador = :tomador order by cod_tomador, nota"));
            QVariantMap p = params;
            p.insert(QStringLiteral("tomador"), codigo);
            q.setParams(p);
            for (q.open(); !q.eof(); q.next())
                notas << Nota{q.asString(QStringLiteral("NOTA")), q.asDate(QStringLiteral("DATA")),
                              q.asDouble(QStringLiteral("VALOR")), q.asDouble(QStringLiteral("VALOR_RTI")),
                              q.asString(QStringLiteral("TPSERVICO")).trimmed()};
        }
        const QString cprb = tomados ? perguntaCprb() : QString();

        TIdeEvento2 *ide = nullptr;
        TideContri *contri = nullptr;
        TServicosRetidos *servicos = nullptr;
        TevtServTom *tom = nullptr;
        TevtServPrest *pre = nullptr;
        if (tomados) {
            tom = &m_reinf.Events.EventLists.R2010.Add().evtServTom;
            ide = &tom->ideEvento;
            contri = &tom->ideContri;
            servicos = &tom->infoServTom.ideEstabObra.idePrestServ;
            cabecalho(*tom);
        } else {
            pre = &m_reinf.Events.EventLists.R2020.Add().evtServPrest;
            ide = &pre->ideEvento;
            contri = &pre->ideContri;
            servicos = &pre->infoServPrest.ideEstabPrest.ideTomador;
            cabecalho(*pre);
        }
        ide->indRetif = m_ctx.retificador ? irRetificacao : irOriginal;
        ide->nrRecibo = m_ctx.recibo.trimmed();
        ide->perApur = m_ctx.periodo.perApur;
        contri->tpInsc = insc.tipo;
        contri->nrInsc = insc.numero;

        if (codigo.trimmed().isEmpty()) {
            paraComErro({QStringLiteral("O Tomador é obrigatorio e está em branco"),
                         QStringLiteral("Este evento não será enviado, vá em serviços e inclua, acerte e retorne.")});
            return false;
        }
        Dataset *tomador = m_dm.PS_Tomador;
        if (!tomador->locate(QStringLiteral("COD_TOMADOR"), codigo)) {
            paraComErro({QStringLiteral("O Tomador da nota não tem no cadastro de tomadores"),
                         QStringLiteral("Cod.Tomador da nota: ") + codigo, QString(),
                         QStringLiteral("Este evento não será enviado, vá em serviços, edita a nota, corrija e retorne.")});
            return false;
        }
        const QString documento = PreparaSefip(tomador->value(QStringLiteral("CEI_CNPJ")).toString()).trimmed();
        const QString codchRsr = tomador->value(QStringLiteral("CODCH_RSR")).toString();
        TIndObra indObra = TIndObra(0);
        if (documento.size() != 14) {
            if (documento.isEmpty()) {
                paraComErro({kSemDocumento[0], kSemDocumento[1], kSemDocumento[2]});
                return false;
            }
            indObra = indObraDoCadastro(codchRsr);
        }
        if (tomados) {
            TideEstabObra &estab = tom->infoServTom.ideEstabObra;
            estab.tpInscEstab = insc.tipo;
            estab.nrInscEstab = insc.numero;
            estab.indObra = indObra;
            estab.idePrestServ.cnpjPrestador = documento;
            estab.idePrestServ.indCPRB = TIndCPRB(cprb.toInt());
        } else {
            TideEstabPrest &estab = pre->infoServPrest.ideEstabPrest;
            estab.tpInscEstabPrest = insc.tipo;
            estab.nrInscEstabPrest = insc.numero;
            estab.ideTomador.tpInscTomador = documento.size() == 14 ? insCNPJ : insCNO;
            estab.ideTomador.nrInscTomador = documento;
            estab.ideTomador.indObra = indObra;
        }

        Money bruto, retido;
        for (const Nota &n : notas) {
            bruto += Money::of(n.valor);
            retido += Money::of(n.retido);
        }
        servicos->vlrTotalBruto = bruto.centavos();
        servicos->vlrTotalBaseRet = bruto.centavos();
        servicos->vlrTotalRetPrinc = retido.centavos();
        for (const Nota &n : notas) {
            TnfsCollectionItem &nfs = servicos->nfs.New();
            nfs.serie = QStringLiteral("1");
            nfs.numDocto = n.nota;
            nfs.dtEmissaoNF = n.data;
            nfs.vlrBruto = kx::centavos(n.valor);
            if (n.tipoServico.isEmpty()) {
                paraComErro({QStringLiteral("É obrigátorio preencher o tipo de serviço(tpservico) no cadastro da nota"),
                             QStringLiteral("Vá em serviços, edita a nota:") + n.nota + QStringLiteral(" e preeencha"),
                             QStringLiteral("O evento não será enviado.")});
                return false;
            }
            TinfoTpServCollectionItem &tipo = nfs.infoTpServ.New();
            tipo.tpServico = n.tipoServico;
            tipo.vlrBaseRet = kx::centavos(n.valor);
            tipo.vlrRetencao = kx::centavos(n.retido);
        }
    }
    return true;
}

// The one event of a period's list, emptied first: header, period and
// the company.
template <class Evento, class Lista, class Membro>
Evento &eventoDoPeriodo(Lista &lista, Membro membro, const QString &perApur, const InscricaoEmpresa &insc)
{
    lista.Clear();
    Evento &e = lista.Add().*membro;
    cabecalho(e);
    e.ideEvento.perApur = perApur;
    e.ideContri.tpInsc = insc.tipo;
    e.ideContri.nrInsc = insc.numero;
    return e;
}

bool TConstrutoresReinf::GerarReinf2098()
{
    eventoDoPeriodo<TevtReabreEvPer>(m_reinf.Events.EventLists.R2098, &TR2098CollectionItem::evtReabreEvPer,
                                     m_ctx.periodo.perApur, inscricaoDe(textoDaLinha(m_dm.OS_Empresas, "CPF_CNPJ")));
    return true;
}

bool TConstrutoresReinf::GerarReinf2099()
{
    TevtFechaEvPer &e =
        eventoDoPeriodo<TevtFechaEvPer>(m_reinf.Events.EventLists.R2099, &TR2099CollectionItem::evtFechaEvPer,
                                        m_ctx.periodo.perApur, inscricaoDe(textoDaLinha(m_dm.OS_Empresas, "CPF_CNPJ")));
    Dataset *par = m_dm.OS_Variavel;
    e.ideRespInf.nmResp = textoDaLinha(par, "CONTADOR");
    e.ideRespInf.cpfResp = PreparaSefip(textoDaLinha(par, "CPF_CNPJ_CONTADOR"));
    e.ideRespInf.telefone = telefoneReinf(textoDaLinha(par, "TELEFONES"));
    e.ideRespInf.email = textoDaLinha(par, "EMAIL").trimmed();
    e.infoFech.evtServTm = m_ctx.temTomados ? snSim : snNao;
    e.infoFech.evtServPr = m_ctx.temPrestados ? snSim : snNao;
    e.infoFech.evtAssDespRec = snNao;
    e.infoFech.evtAssDespRep = snNao;
    e.infoFech.evtComProd = snNao;
    e.infoFech.evtCPRB = snNao;
    e.infoFech.evtAquis = snNao;
    return true;
}

} // namespace kx::reinf
