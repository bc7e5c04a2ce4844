#include "esocial/generation/ConstrutoresTabelas.h"

#include "common/KordexIni.h"
#include "common/TextRoutines.h"
#include "data/UDados.h"
#include "esocial/component/KdxeSocial.h"
#include "esocial/generation/ChavesSelecionadas.h"
#include "esocial/generation/ConstrutoreSocial.h"
#include "esocial/generation/ListaChaves.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"

#include <QStringList>

namespace kx::esocial {

namespace tabelas {

using kx::ui::dialogs;
using kx::ui::MessageKind;

QString nomeLimpo(const CadastroEmpresaeSocial &empresa)
{
    return PreparaSefip(empresa.razaoSocial).trimmed();
}

[[noreturn]] void paraComMensagem(const QString &mensagem)
{
    dialogs().message(MessageKind::Error, mensagem);
    throw Abort();
}

TOperation operacaoDoEstado(const TEstadoeSocial &estado)
{
    return estado.Operacao == 1 ? opAlteracao : estado.Operacao == 2 ? opExclusao : opInclusao;
}

// A rule of a rubric code: every condition given must hold; the first rule
// of a table that holds gives the code.
enum class Cond { Qualquer, Sim, Nao };

struct RegraRubrica
{
    Cond informativo; // VERBAS_INFO "S"
    Cond incide;      // the incidence's own flag "S"
    Cond provento;    // RD "R"
    const char *grupos; // GPROV among these, blank-separated; nullptr any
    const char *descr;  // DESCR equal to this; nullptr any
    const char *codigo;
};

constexpr Cond Q = Cond::Qualquer;
constexpr Cond S = Cond::Sim;
constexpr Cond N = Cond::Nao;
constexpr const char *k13 = "13 R3 3R DI";
constexpr const char *kFerias = "FE FV FI F1 F2";

// codIncCP's "incide" is INSS, codIncIRRF's IR, codIncFGTS's FGTS.
constexpr RegraRubrica kTpRubr[] = {
    {S, Q, S, nullptr, nullptr, "3"},
    {Q, Q, S, nullptr, nullptr, "1"},
    {S, Q, N, nullptr, nullptr, "4"},
    {Q, Q, N, nullptr, nullptr, "2"},
};

constexpr RegraRubrica kCodIncCP[] = {
    {S, Q, Q, nullptr, nullptr, "00"},
    {Q, S, Q, k13, nullptr, "12"},
    {Q, S, Q, "AM", "13SAL", "22"},
    {Q, S, Q, "AM", nullptr, "21"},
    {Q, S, Q, nullptr, nullptr, "11"},
    {Q, N, Q, "IA IN", "13SAL", "32"},
    {Q, N, Q, "IA IN", nullptr, "31"},
    {Q, N, Q, "SF", nullptr, "51"},
    {Q, N, Q, "AM", "13SAL", "22"},
    {Q, N, Q, "AM", nullptr, "21"},
    {Q, N, Q, "FA", nullptr, "11"},
    {Q, N, Q, nullptr, nullptr, "00"},
};

constexpr RegraRubrica kCodIncIRRF[] = {
    {S, Q, Q, nullptr, nullptr, "09"},
    {Q, S, Q, k13, nullptr, "12"},
    {Q, S, Q, kFerias, nullptr, "13"},
    {Q, S, Q, "PA", "13SAL", "52"},
    {Q, S, Q, "PA", "FERIAS", "53"},
    {Q, S, Q, "PA", nullptr, "51"},
    {Q, S, Q, nullptr, nullptr, "11"},
    {Q, N, Q, "IR", "13SAL", "32"},
    {Q, N, Q, "IR", "FERIAS", "33"},
    {Q, N, Q, "IR", nullptr, "31"},
    {Q, N, S, "AP A1", nullptr, "75"},
    {Q, N, S, nullptr, nullptr, "09"},
    {Q, N, N, "FA", nullptr, "11"},
    {Q, N, N, "PA", "13SAL", "52"},
    {Q, N, N, "PA", "FERIAS", "53"},
    {Q, N, N, "PA", nullptr, "51"},
    {Q, N, N, nullptr, nullptr, "09"},
};

constexpr RegraRubrica kCodIncFGTS[] = {
    {S, Q, Q, nullptr, nullptr, "00"},
    {Q, S, Q, k13, nullptr, "12"},
    {Q, S, Q, nullptr, nullptr, "11"},
    {Q, N, Q, "FA", nullptr, "11"},
    {Q, N, Q, nullptr, nullptr, "00"},
};

bool atende(Cond c, bool valor)
{
    return c == Cond::Qualquer || (c == Cond::Sim) == valor;
}

template <std::size_t n>
QString primeiraRegra(const RegraRubrica (&regras)[n], const ItemFolhaRubrica &item, const QString &incidencia)
{
    const QString grupo = item.gprov.trimmed();
    const QString descr = item.descr.trimmed();
    for (const RegraRubrica &r : regras) {
        if (!atende(r.informativo, item.verbasInfo == QLatin1String("S")) || !atende(r.incide, incidencia == QLatin1String("S"))
            || !atende(r.provento, item.rd == QLatin1String("R")))
            continue;
        if (r.grupos && !QString::fromLatin1(r.grupos).split(QLatin1Char(' ')).contains(grupo))
            continue;
        if (r.descr && descr != QLatin1String(r.descr))
            continue;
        return QLatin1String(r.codigo);
    }
    return {};
}

template <class Tipo>
Tipo codigoDaTabela(const QString &codigo)
{
    bool ok = false;
    const int posicao = posicaoDoCodigo(codigos(Tipo{}), codigo, ok);
    return Tipo(ok ? posicao : 0);
}

QString textoDe(const Query &q, const char *coluna)
{
    return q.asString(QLatin1String(coluna));
}

// ---- the builders ----

const QString kPromptGrupo = QStringLiteral("Grupo 3 = 01/2019 outros grupos = 07/2018, \r\n\r\n"
                                            "Grupo desta empresa no cadastrado de empresas : ");

class ConstrutorS1000 : public TConstrutoreSocial
{
public:
    void gera(TGeracaoeSocial &g) override
    {
        const CadastroEmpresaeSocial emp = leCadastroEmpresa(g.empresa);
        // Under S-1.2 the removal name is not written: in production the
        // event would be an ordinary S-1000 of the employer.
        if (g.estado.RemoverEmpregador && g.componente.Configuracoes.WebServices.Ambiente == taProducao)
            paraComMensagem(QStringLiteral("Remover Empregador só é permitido no ambiente de produção restrita.\r\n"
                                           "O evento não será gerado."));
        const QString iniValid = perguntaInicioValidade(
            QStringLiteral("Início de validade"),
            QStringLiteral("Grupo 3 = 01/2019 outros grupos = 07/2018, mudança na Classificação Tributária colocar "
                           "período que mudou\r\n\r\nGrupo desta empresa no cadastrado de empresas : "),
            emp);

        TevtInfoEmpregador &e = g.componente.Eventos.Iniciais.S1000.Add().evtInfoEmpregador;
        preencheEventoComum(e);
        preencheIdeEvento(e.ideEvento());
        preencheIdeEmpregador(e.ideEmpregador(), g.empregador());
        e.Operation = operacaoDoEstado(g.estado);
        e.infoEmpregador().idePeriodo().iniValid = iniValid;

        TInfoCadastro &c = e.infoEmpregador().infoCadastro();
        c.nmRazao = g.estado.RemoverEmpregador ? QStringLiteral("RemoverEmpregadorDaBaseDeDadosDaProducaoRestrita")
                                               : nomeLimpo(emp);
        const std::optional<int> cnf1 = kx::ui::inteiroDigitado(emp.cnf1);
        if (!cnf1)
            throw Abort();
        c.classTrib = classTribDoCnf1(*cnf1);
        c.natJurid = PreparaSefip(emp.natuj.trimmed());
        c.indCoop = TIndCoop(0);
        c.indConstr = TIndConstr(construcaoCivil(emp.ativi) ? 1 : 0);
        c.indDesFolha = TIndDesFolha(desoneracaoDaFolha(emp.perDesfol, emp.codTrib) ? 1 : 0);
        c.indPorte = TSimNao(0);
        c.indOptRegEletron = TIndOptRegEletron(pontoEletronico(emp.ponto) ? 1 : 0);
        if (emp.resumo == QLatin1String("Y"))
            c.indTribFolhaPisCofins = codigoDaTabela<TSimNaoFacultativo>(QStringLiteral("S"));

        Query socio(DM->DB_Main, DM->Tran_Main);
        socio.setSql(QStringLiteral("select NOME_SOCIO, CPF from O_SOCIOS where COD_EMP = :emp and ASSINA = 'S' "
                                    "order by COD_SOCIO"));
        socio.setParam(QStringLiteral("emp"), g.empresa);
        socio.open();
        if (socio.eof())
            paraComMensagem(QStringLiteral("Não foi encontrado o CPF do sócio que assina!\r\n"
                                           "Vá no cadastro de empresas e inclua as informações do sócio que assina.\r\n"
                                           "O evento não será enviado."));
        c.contato().nmCtt = PreparaSefip(textoDe(socio, "NOME_SOCIO")).trimmed();
        c.contato().cpfCtt = PreparaSefip(textoDe(socio, "CPF")).trimmed();
        c.contato().foneFixo = TiraEspacos(PreparaSefip(emp.telefones.left(14)).trimmed());
        Query parametros(DM->DB_Main, DM->Tran_Main);
        parametros.setSql(QStringLiteral("select first 1 TELEFONES from O_VARIAVEL"));
        parametros.open();
        if (!parametros.eof())
            c.contato().foneCel = TiraEspacos(PreparaSefip(textoDe(parametros, "TELEFONES").left(14)).trimmed());
        c.contato().email = emp.email.trimmed();

        const kx::Desenvolvedor dev = kx::KordexIni().desenvolvedor();
        c.softwareHouse().Clear();
        TSoftwareHouseCollectionItem &sh = c.softwareHouse().Add();
        sh.cnpjSoftHouse = SoNumeros(dev.cnpj);
        sh.nmRazao = dev.nome;
        sh.nmCont = dev.nome;
        sh.telefone = SoNumeros(dev.telefone1);
        sh.email = dev.email;
    }
};

class ConstrutorS1005 : public TConstrutoreSocial
{
public:
    void gera(TGeracaoeSocial &g) override
    {
        const QStringList chaves = chavesDaLista(g.estado.ChavesPendentes, larguraDaChave(QStringLiteral("S-1005")));
        g.estado.ChavesPendentes.clear();
        const CadastroEmpresaeSocial emp = leCadastroEmpresa(g.empresa);
        const QString iniValid = perguntaInicioValidade(
            QStringLiteral("Início de validade"),
            QStringLiteral("Grupo 3 = 01/2019 outros grupos = 07/2018, \r\nMas por orientação do E-Social, devido a "
                           "erros ocorridos no FAP\r\nFoi orientado colocar a data de início de validade igual ao "
                           "período de apuração\r\n\r\nGrupo desta empresa no cadastrado de empresas : "),
            emp);
        const bool comFap = informaFap(dialogs().inputBox(
            QStringLiteral("Informações apuração alíq.GILRAT"),
            QStringLiteral("Informar a alíquota FAP, quando divergente da legislação vigente para a atividade (CNAE) "
                           "preponderante.\r\n\r\nErro [1801] O FAP do estabelecimento não foi localizado na base da "
                           "previdência referente ao FAP.\r\nAção sugerida: reenviar o evento informando o FAP no "
                           "campo [fap].\r\n\r\nQuer informar FAP(só responder Sim[S] se ocorrer o Erro [1801]) ?: "),
            QStringLiteral("N")));

        const kx::data::ConsultaSql consulta =
            consultaPorChaves(QStringLiteral("O_LOTACAO"), QStringLiteral("CODLOTACAO"), g.empresa, chaves,
                              QStringLiteral("CODLOTACAO"));
        Query q(DM->DB_Main, DM->Tran_Main);
        q.setSql(consulta.sql);
        q.setParams(consulta.params);
        for (q.open(); !q.eof(); q.next()) {
            TEvtTabEstab &e = g.componente.Eventos.Iniciais.S1005.Add().evtTabEstab;
            preencheEventoComum(e);
            preencheIdeEvento(e.ideEvento());
            preencheIdeEmpregador(e.ideEmpregador(), g.empregador());
            e.Operation = operacaoDoEstado(g.estado);

            const QString inscricao = textoDe(q, "NRINSC");
            const QString numero = PreparaSefip(inscricao.trimmed());
            const TTpInsc tipo = inscricaoDoNumero(inscricao);
            if (inscricaoCpf(tipo))
                paraComMensagem(QStringLiteral("Não pode enviar CPF, somente CNPJ,CAEPF ou CNO\r\n Razão Social:")
                                + nomeLimpo(emp)
                                + QStringLiteral("\r\n\r\nVá no cadastro da empresa(cadastro S-1005), corrija e gere "
                                                 "novamente"));
            TIdeEstab &ide = e.infoEstab().ideEstab();
            ide.tpInsc = tipo;
            ide.nrInsc = numero;
            ide.iniValid = iniValid;

            TDadosEstab &dados = e.infoEstab().dadosEstab();
            dados.cnaePrep = cnaePreponderante(emp.ativi);
            if (comFap) {
                if (!(emp.fap > 0))
                    paraComMensagem(QStringLiteral("No cadastro de empresas é necessário cadastrar na aba Pessoal "
                                                   "(% FAP)\r\n Razão Social:")
                                    + nomeLimpo(emp)
                                    + QStringLiteral("\r\n\r\nVá no cadastro da empresa e corrija\r\nE gere novamente"));
                dados.aliqGilrat().fap = emp.fap;
            }
            if (numero.size() == 12)
                dados.infoObra().indSubstPatrObra = codigoDaTabela<TIndSubstPatrObra>(QStringLiteral("1"));
        }
    }
};

class ConstrutorS1010 : public TConstrutoreSocial
{
public:
    void gera(TGeracaoeSocial &g) override
    {
        const QStringList chaves = chavesDaLista(g.estado.ChavesPendentes, larguraDaChave(QStringLiteral("S-1010")));
        g.estado.ChavesPendentes.clear();
        const CadastroEmpresaeSocial emp = leCadastroEmpresa(g.empresa);
        const QString iniValid = perguntaInicioValidade(QStringLiteral("S-1010 - Início de validade"), kPromptGrupo, emp);

        QVariantMap valores;
        Query q(DM->DB_Main, DM->Tran_Main);
        q.setSql(QStringLiteral("select * from P_PTRD where ") + condicaoDasChaves(QStringLiteral("CODCH"), chaves, valores)
                 + QStringLiteral(" order by CODCH"));
        q.setParams(valores);
        const TOperation operacao = operacaoDoEstado(g.estado);
        for (q.open(); !q.eof(); q.next()) {
            TEvtTabRubrica &e = g.componente.Eventos.Tabelas.S1010.Add().evtTabRubrica;
            preencheEventoComum(e);
            preencheIdeEvento(e.ideEvento());
            preencheIdeEmpregador(e.ideEmpregador(), g.empregador());
            e.Operation = operacao;

            TIdeRubrica &ide = e.infoRubrica().ideRubrica();
            ide.codRubr = codigoComFilial(textoDe(q, "CODCH").trimmed(), g.cpfCnpj);
            ide.ideTabRubr = QStringLiteral("1");
            ide.iniValid = iniValid;

            TDadosRubrica &dados = e.infoRubrica().dadosRubrica();
            dados.dscRubr = textoDe(q, "DESCRICAO").trimmed();
            const std::optional<int> natureza = kx::ui::inteiroDigitado(textoDe(q, "RUBRICA_ESOCIAL"));
            if (!natureza)
                throw Abort();
            dados.natRubr = *natureza;
            const CodigosRubrica codigos = codigosDaRubrica(
                {textoDe(q, "RD"), textoDe(q, "VERBAS_INFO"), textoDe(q, "INSS"), textoDe(q, "IR"), textoDe(q, "FGTS"),
                 textoDe(q, "GPROV"), textoDe(q, "DESCR")});
            dados.tpRubr = codigoDaTabela<TTpRubr>(codigos.tpRubr);
            dados.codIncCP = codigoDaTabela<TCodIncCP>(codigos.codIncCP);
            dados.codIncIRRF = codigoDaTabela<TCodIncIRRF>(codigos.codIncIRRF);
            dados.codIncFGTS = codigoDaTabela<TCodIncFGTS>(codigos.codIncFGTS);
            if (operacao == opAlteracao)
                e.infoRubrica().novaValidade().iniValid = novaValidadeDaRubrica(emp.dataf);
        }
    }
};

class ConstrutorS1020 : public TConstrutoreSocial
{
public:
    void gera(TGeracaoeSocial &g) override
    {
        // "1020EMPRESA": the company's own lotation alone.
        const QStringList chaves =
            g.estado.ChavesPendentes == kChaves1020Empresa
                ? QStringList()
                : chavesDaLista(g.estado.ChavesPendentes, larguraDaChave(QStringLiteral("S-1020")));
        g.estado.ChavesPendentes.clear();
        const CadastroEmpresaeSocial emp = leCadastroEmpresa(g.empresa);

        // The company's own row by its exact code: a code that merely
        // contains the company's (112, 120 of company 12) is a taker.
        QVariantMap valores{{QStringLiteral("emp"), g.empresa},
                            {QStringLiteral("proprio"), QString::number(g.empresa).leftJustified(10, QLatin1Char(' '))}};
        Query q(DM->DB_Main, DM->Tran_Main);
        q.setSql(QStringLiteral("select * from P_TOMADOR where COD_EMP = :emp and (COD_TOMADOR = :proprio and ATIVO = 'N' "
                                "or ")
                 + condicaoDasChaves(QStringLiteral("COD_TOMADOR"), chaves, valores)
                 + QStringLiteral(") order by COD_TOMADOR"));
        q.setParams(valores);

        const QString iniValid = perguntaInicioValidade(QStringLiteral("S-1020 - Início de validade"), kPromptGrupo, emp);
        for (q.open(); !q.eof(); q.next()) {
            TevtTabLotacao &e = g.componente.Eventos.Tabelas.S1020.Add().evtTabLotacao;
            preencheEventoComum(e);
            preencheIdeEvento(e.ideEvento());
            preencheIdeEmpregador(e.ideEmpregador(), g.empregador());
            e.Operation = operacaoDoEstado(g.estado);

            e.infoLotacao().ideLotacao().codLotacao = textoDe(q, "COD_TOMADOR").trimmed();
            e.infoLotacao().ideLotacao().iniValid = iniValid;
            TDadosLotacao &dados = e.infoLotacao().dadosLotacao();
            dados.tpLotacao = textoDe(q, "TPLOTACAO").trimmed();
            if (dados.tpLotacao >= QLatin1String("02") && dados.tpLotacao <= QLatin1String("09")) {
                const QString inscricao = textoDe(q, "CEI_CNPJ");
                dados.tpInsc = inscricaoDoNumero(inscricao);
                dados.nrInsc = PreparaSefip(inscricao.trimmed());
            }
            if (dados.tpLotacao == QLatin1String("02")) {
                const QString contratante = PreparaSefip(textoDe(q, "NRINSCCONTRAT").trimmed());
                if (contratante.isEmpty())
                    paraComMensagem(QStringLiteral("A NRINSCCONTRAT(Tipo de Inscrição Contratante Empreitada Parcial) "
                                                   "é obrigatório\r\nPara o Tipo de Lotação 02\r\nRazão Social:")
                                    + nomeLimpo(emp)
                                    + QStringLiteral("\r\n\r\nVá no cadastro de Tomador/Lotação(S-1020) e corrija\r\n"
                                                     "E gere novamente"));
                TInfoEmprParcial &parcial = dados.infoEmprParcial();
                parcial.tpInscContrat = TTpInscContrat(contratante.size() == 14 ? 0 : 1);
                parcial.nrInscContrat = contratante;
                const QString proprietario = PreparaSefip(textoDe(q, "NRINSCPROP").trimmed());
                if (!proprietario.isEmpty()) {
                    parcial.tpInscProp = TTpInscProp(proprietario.size() == 14 ? 0 : 1);
                    parcial.nrInscProp = proprietario;
                }
            }
            dados.fpasLotacao().fpas = emp.fpas.trimmed();
            dados.fpasLotacao().codTercs = emp.codTer.trimmed();
        }
    }
};

} // namespace tabelas

CadastroEmpresaeSocial leCadastroEmpresa(int empresa)
{
    CadastroEmpresaeSocial c;
    c.codigo = empresa;
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral("select * from O_EMPRESA where COD_EMP = :emp"));
    q.setParam(QStringLiteral("emp"), empresa);
    q.open();
    if (q.eof())
        return c;
    auto t = [&q](const char *coluna) { return q.asString(QLatin1String(coluna)); };
    c.cpfCnpj = t("CPF_CNPJ");
    c.razaoSocial = t("RAZAO_SOCIAL");
    c.mpiso = t("MPISO");
    c.cnf1 = t("CNF1");
    c.natuj = t("NATUJ");
    c.ativi = t("ATIVI");
    c.ativico = t("ATIVICO");
    c.codTrib = t("COD_TRIB");
    c.ponto = t("PONTO");
    c.resumo = t("RESUMO");
    c.telefones = t("TELEFONES");
    c.email = t("EMAIL");
    c.fpas = t("FPAS");
    c.codTer = t("CODTER");
    c.endereco = t("ENDERECO");
    c.numero = t("NUMERO");
    c.complemento = t("COMPLEMENTO");
    c.bairro = t("BAIRRO");
    c.cidade = t("CIDADE");
    c.estado = t("ESTADO");
    c.cep = t("CEP");
    c.dataf = q.value(QStringLiteral("DATAF")).toDate();
    c.perDesfol = q.value(QStringLiteral("PER_DESFOL"));
    c.fap = q.asDouble(QStringLiteral("FAP"));
    return c;
}

QString inicioValidadeProposto(const QString &mpiso, const QDate &dataf)
{
    const bool grupo3 = mpiso.trimmed() == QLatin1String("3");
    const QDate corte = grupo3 ? QDate(2019, 1, 1) : QDate(2017, 1, 1);
    if (!dataf.isValid() || dataf < corte)
        return grupo3 ? QStringLiteral("01/2019") : QStringLiteral("07/2018");
    return dataf.toString(QStringLiteral("MM/yyyy"));
}

QString iniValidDaResposta(const QString &resposta)
{
    const QString digitos = PreparaSefip(resposta.trimmed());
    return digitos.mid(2, 4) + QLatin1Char('-') + digitos.left(2);
}

QString perguntaInicioValidade(const QString &titulo, const QString &prompt, const CadastroEmpresaeSocial &empresa)
{
    const QString resposta = kx::ui::dialogs().inputBox(
        titulo, prompt + empresa.mpiso + QStringLiteral("\r\n\r\nConfirme o periodo de inicio de validade : "),
        inicioValidadeProposto(empresa.mpiso, empresa.dataf));
    return iniValidDaResposta(resposta);
}

TClassTrib classTribDoCnf1(int cnf1)
{
    bool ok = false;
    const TClassTrib c = TextoParaClassTrib(ok, QStringLiteral("%1").arg(cnf1, 2, 10, QLatin1Char('0')));
    return ok ? c : TClassTrib(0);
}

bool construcaoCivil(const QString &ativi)
{
    const QString divisao = ativi.left(2);
    return divisao == QLatin1String("41") || divisao == QLatin1String("42") || divisao == QLatin1String("43");
}

bool desoneracaoDaFolha(const QVariant &perDesfol, const QString &codTrib)
{
    if (perDesfol.isNull() || perDesfol.toString().trimmed().isEmpty())
        return false;
    bool ok = false;
    const double percentual = perDesfol.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok && percentual > 0 && codTrib != QLatin1String("Y");
}

bool pontoEletronico(const QString &ponto)
{
    const QString codigo = ponto.trimmed().left(2);
    return codigo == QLatin1String("04") || codigo == QLatin1String("06");
}

TTpInsc inscricaoDoNumero(const QString &numero)
{
    const QString digitos = PreparaSefip(numero.trimmed());
    if (digitos.size() == 14)
        return TTpInsc(numero.mid(11, 1) == QLatin1String("/") && numero.mid(10, 1) != QLatin1String("/") ? 2 : 0);
    if (digitos.size() == 11)
        return TTpInsc(1);
    return TTpInsc(3);
}

QString cnaePreponderante(const QString &ativi)
{
    return AlinhaDir(PreparaSefip(ativi.trimmed()), 7);
}

bool informaFap(const QString &resposta)
{
    return resposta.trimmed().left(1).toUpper() == QLatin1String("S");
}

CodigosRubrica codigosDaRubrica(const ItemFolhaRubrica &item)
{
    using namespace tabelas;
    return {primeiraRegra(kTpRubr, item, QString()), primeiraRegra(kCodIncCP, item, item.inss),
            primeiraRegra(kCodIncIRRF, item, item.ir), primeiraRegra(kCodIncFGTS, item, item.fgts)};
}

QString novaValidadeDaRubrica(const QDate &dataf)
{
    if (!dataf.isValid() || dataf < QDate(2019, 1, 1))
        return QStringLiteral("2019-01");
    return dataf.toString(QStringLiteral("yyyy-MM"));
}

std::unique_ptr<TConstrutoreSocial> construtorDeTabela(const QString &evento)
{
    if (evento == QLatin1String("S-1000"))
        return std::make_unique<tabelas::ConstrutorS1000>();
    if (evento == QLatin1String("S-1005"))
        return std::make_unique<tabelas::ConstrutorS1005>();
    if (evento == QLatin1String("S-1010"))
        return std::make_unique<tabelas::ConstrutorS1010>();
    if (evento == QLatin1String("S-1020"))
        return std::make_unique<tabelas::ConstrutorS1020>();
    return nullptr;
}

void registraConstrutoresTabelas()
{
    for (const char *evento : {"S-1000", "S-1005", "S-1010", "S-1020"}) {
        const QString nome = QLatin1String(evento);
        registraConstrutor(nome, [nome] { return construtorDeTabela(nome); });
    }
}

} // namespace kx::esocial
