#include "esocial/generation/GruposTrabalhador.h"

#include "common/RegistroFixo.h"
#include "common/TextRoutines.h"
#include "common/TextoSemCorte.h"
#include "data/Municipios.h"
#include "data/UDados.h"
#include "esocial/generation/EmpregadoreSocial.h"
#include "esocial/model/eSocialCommon.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"

namespace kx::esocial {

namespace trabalhador {

template <class Tipo>
Tipo codigoNaTabela(const QString &codigo)
{
    bool ok = false;
    const int posicao = posicaoDoCodigo(codigos(Tipo{}), codigo, ok);
    return Tipo(ok ? posicao : 0);
}

// A whole number of the register, or the conversion message and the stop.
int inteiroOuPara(const QString &texto)
{
    const std::optional<int> n = kx::ui::inteiroDigitado(texto);
    if (!n)
        throw Abort();
    return *n;
}

QString nomeNaMensagem(const LinhaeSocial &folha)
{
    return PreparaSefip(folha.texto("EMPREGADO").trimmed());
}

QString corrijaOEmpregado(const QString &motivo, const LinhaeSocial &folha)
{
    return motivo + QStringLiteral("\r\n\r\nVá em pessoal/Cadastro do empregado: ") + nomeNaMensagem(folha)
           + QStringLiteral("\r\nCorrija e gere novamente");
}

struct RacaCor
{
    int raca, racaCor;
};
constexpr RacaCor kRacas[] = {{0, 6}, {9, 6}, {1, 5}, {2, 1}, {4, 2}, {6, 4}, {8, 3}};

struct EstadoCivil
{
    char letra;
    int estCiv;
};
constexpr EstadoCivil kEstadosCivis[] = {{'S', 1}, {'C', 2}, {'D', 3}, {'V', 5}};

// Each day's column of the register and its label.
struct DiaDaSemana
{
    const char *coluna, *rotulo;
};
constexpr DiaDaSemana kDias[] = {{"LETRA", "SEG"},  {"LETRA2", "TER"}, {"LETRA3", "QUA"}, {"LETRA4", "QUI"},
                                 {"LETRA5", "SEX"}, {"LETRA6", "SAB"}, {"LETRA7", "DOM"}};

const kx::arquivo::Layout &layoutDoDia()
{
    using kx::arquivo::Campo;
    using kx::arquivo::Formato;
    static const kx::arquivo::Layout l = {
        Campo{1, 3, Formato::Esquerda, QStringLiteral("dia")},
        Campo{4, 2, Formato::Fixo, QStringLiteral(": ")},
        Campo{6, 6, Formato::Esquerda, QStringLiteral("entrada")},
        Campo{12, 7, Formato::Esquerda, QStringLiteral("saida")},
        Campo{19, 6, Formato::Esquerda, QStringLiteral("inicioIntervalo")},
        Campo{25, 7, Formato::Esquerda, QStringLiteral("fimIntervalo")},
        Campo{32, 3, Formato::Brancos, {}},
    };
    return l;
}

constexpr int kLarguraDoDia = 34;

} // namespace trabalhador

int racaCorDaRaca(int raca)
{
    for (const trabalhador::RacaCor &r : trabalhador::kRacas)
        if (r.raca == raca)
            return r.racaCor;
    return 0;
}

int estCivDoCivil(const QString &civil)
{
    const QString t = civil.trimmed().toUpper();
    if (t.isEmpty())
        return 1;
    for (const trabalhador::EstadoCivil &e : trabalhador::kEstadosCivis)
        if (t.at(0) == QLatin1Char(e.letra))
            return e.estCiv;
    return 0;
}

QString grauInstrDoGi(int gi)
{
    if (gi >= 1 && gi <= 9)
        return QStringLiteral("0%1").arg(gi);
    if (gi == 10 || gi == 11)
        return QString::number(gi + 1);
    return {};
}

QString sexoDoRegistro(const QString &sexo)
{
    const QString s = sexo.trimmed();
    return s.isEmpty() || s == QLatin1String("1") ? QStringLiteral("M") : QStringLiteral("F");
}

QString tipoDoLogradouro(const QString &endereco)
{
    return endereco.left(2).toUpper() == QLatin1String("AV") ? QStringLiteral("AV") : QStringLiteral("R");
}

QString nomeDoTrabalhador(const QString &nome)
{
    return PreparaSefipSemCorte(nome.trimmed()).left(70).trimmed();
}

bool salarioFamiliaDoDependente(const QDate &nascimento, const QDate &inicioCompetencia)
{
    if (!nascimento.isValid() || nascimento > inicioCompetencia)
        return true;
    int idade = inicioCompetencia.year() - nascimento.year();
    if (inicioCompetencia.month() < nascimento.month()
        || (inicioCompetencia.month() == nascimento.month() && inicioCompetencia.day() < nascimento.day()))
        --idade;
    return idade < 14;
}

int codigoMunicipioDoTrabalhador(const LinhaeSocial &folha, const CadastroEmpresaeSocial &empresa)
{
    QString codigo = kx::data::codigoMunicipioPeloNome(folha.texto("UF"), folha.texto("CIDADE"));
    if (codigo.isEmpty())
        codigo = kx::data::codigoMunicipioPeloNome(empresa.estado, empresa.cidade);
    if (codigo.isEmpty())
        return 0;
    return trabalhador::inteiroOuPara(PreparaSefip(codigo).left(7));
}

void preencheTrabalhador(TTrabalhador &t, const LinhaeSocial &folha, const CadastroEmpresaeSocial &empresa,
                         const QDate &inicioCompetencia)
{
    t.cpfTrab = PreparaSefip(folha.texto("CPF"));
    t.nisTrab = PreparaSefip(folha.texto("PIS"));
    t.nmTrab = nomeDoTrabalhador(folha.texto("EMPREGADO"));
    t.sexo = sexoDoRegistro(folha.texto("SEXO"));
    t.racaCor = racaCorDaRaca(trabalhador::inteiroOuPara(folha.texto("RACA")));
    t.estCiv = estCivDoCivil(folha.texto("CIVIL"));
    t.grauInstr = grauInstrDoGi(trabalhador::inteiroOuPara(folha.texto("GI")));
    t.paisNac = QStringLiteral("105");
    t.nascimento().dtNascto = folha.data("DAT_NAS");
    t.nascimento().paisNascto = QStringLiteral("105");
    t.nascimento().paisNac = QStringLiteral("105");

    TBrasil &b = t.endereco().brasil();
    const QString endereco = folha.texto("ENDERECO");
    b.tpLograd = tipoDoLogradouro(endereco);
    b.dscLograd = endereco;
    b.nrLograd = folha.texto("NUMERO");
    b.complemento = folha.texto("COMPLEMENTO");
    b.bairro = folha.texto("BAIRRO");
    b.cep = PreparaSefip(folha.texto("CEP"));
    b.codMunic = codigoMunicipioDoTrabalhador(folha, empresa);
    b.uf = folha.texto("UF").trimmed().toUpper();

    TInfoDeficiencia &d = t.infoDeficiencia();
    for (TSimNao *def : {&d.defFisica, &d.defVisual, &d.defAuditiva, &d.defMental, &d.defIntelectual, &d.reabReadap})
        *def = TSimNao(1);
    d.observacao = QStringLiteral("Sem deficiencia");
    t.aposentadoria().trabAposent = TSimNao(1);

    // Every dependant, the spouse rows as spouses and the others as children.
    Query dep(DM->DB_Main, DM->Tran_Main);
    dep.setSql(QStringLiteral("select first 99 NOME, DT_NASC, CPF, TIPODEP from P_DEPENDENTE "
                              "where COD_EMP = :emp and MAT = :mat order by DT_NASC, NOME"));
    dep.setParam(QStringLiteral("emp"), empresa.codigo);
    dep.setParam(QStringLiteral("mat"), folha.texto("MAT"));
    for (dep.open(); !dep.eof(); dep.next()) {
        const bool conjuge = dep.asString(QStringLiteral("TIPODEP")).trimmed() == QLatin1String("11");
        const QDate nascimento = dep.value(QStringLiteral("DT_NASC")).toDate();
        TDependenteCollectionItem &item = t.dependente().Add();
        item.tpDep = trabalhador::codigoNaTabela<TTpDep>(conjuge ? QStringLiteral("01") : QStringLiteral("03"));
        item.nmDep = PreparaSefip(dep.asString(QStringLiteral("NOME")));
        item.dtNascto = nascimento;
        item.cpfDep = PreparaSefip(dep.asString(QStringLiteral("CPF")));
        item.depIRRF = TSimNao(0);
        item.depSF = TSimNao(!conjuge && salarioFamiliaDoDependente(nascimento, inicioCompetencia) ? 0 : 1);
        item.incTrab = TSimNao(1);
    }

    // 15 characters hold a masked mobile number, "(11) 99999-0000", whole.
    t.contato().fonePrinc = TiraEspacos(PreparaSefip(folha.texto("FONE").left(15)).trimmed());
    t.contato().emailPrinc = folha.texto("EMAIL");
}

bool cargaInicial(const QDate &admissao, const QString &mpiso)
{
    const QDate corte = mpiso.trimmed() == QLatin1String("3") ? QDate(2019, 4, 10) : QDate(2018, 10, 10);
    return admissao.isValid() && admissao < corte;
}

QString tipoDeJornada(const QString &tpJornada)
{
    const QString t = tpJornada.trimmed();
    static const QStringList enviados = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                         QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("9")};
    return enviados.contains(t) ? t : QStringLiteral("4");
}

QString linhaDoDia(const QString &dia, const QString &entrada, const QString &saida, const QString &inicioIntervalo,
                   const QString &fimIntervalo)
{
    return kx::arquivo::monta(trabalhador::layoutDoDia(),
                              {{QStringLiteral("dia"), dia},
                               {QStringLiteral("entrada"), entrada},
                               {QStringLiteral("saida"), saida},
                               {QStringLiteral("inicioIntervalo"), inicioIntervalo},
                               {QStringLiteral("fimIntervalo"), fimIntervalo}},
                              trabalhador::kLarguraDoDia)
        .texto;
}

QString descricaoDaJornada(const LinhaeSocial &folha)
{
    QString texto;
    Query h(DM->DB_Main, DM->Tran_Main);
    h.setSql(QStringLiteral("select HENT, HSAI, IENT, ISAI, DURJORNADA from P_HORARIO where LETRA = :letra"));
    for (const trabalhador::DiaDaSemana &d : trabalhador::kDias) {
        const QString letra = folha.texto(d.coluna).trimmed();
        if (letra.isEmpty())
            continue;
        h.close();
        h.setParam(QStringLiteral("letra"), letra);
        h.open();
        if (h.eof())
            continue;
        const QString entrada = h.asString(QStringLiteral("HENT"));
        const QString saida = h.asString(QStringLiteral("HSAI"));
        if (PreparaSefip(entrada).isEmpty() && PreparaSefip(saida).isEmpty() && !(h.asInteger(QStringLiteral("DURJORNADA")) > 0))
            continue;
        texto += linhaDoDia(QLatin1String(d.rotulo), entrada, saida, h.asString(QStringLiteral("IENT")),
                            h.asString(QStringLiteral("ISAI")));
    }
    return texto;
}

void preencheCeletista(TInfoCeletista &clt, const LinhaeSocial &folha, const CadastroEmpresaeSocial &empresa,
                       int natAtividade)
{
    clt.dtAdm = folha.data("ADMISSAO");
    clt.tpAdmissao = TTpAdmissao(0);
    clt.indAdmissao = TIndAdmissao(0);
    clt.tpRegJor = TTpRegJor(0);
    clt.natAtividade = TNatAtividade(natAtividade);
    clt.dtBase = 3;
    // An employer without a masked CNPJ has no CNPJ of its own to give: the
    // group is left for the schema check to report.
    const std::optional<IdentificacaoEmpregador> ide = identificaEmpregador(empresa.cpfCnpj);
    clt.cnpjSindCategProf = ide && TpInscricaoParaTexto(ide->tpInsc) == QLatin1String("1") ? ide->nrInsc : QString();
}

void preencheContrato(TInfoContrato &c, const LinhaeSocial &folha, const CadastroEmpresaeSocial &empresa,
                      double salario, UsoDoContrato uso)
{
    using namespace trabalhador;
    const bool admissao = uso == UsoDoContrato::Admissao;
    c.nmCargo = codigoComFilial(folha.texto("CARGO").trimmed(), empresa.cpfCnpj);
    c.CBOCargo = PreparaSefip(folha.texto("CBO"));

    const QString tipo = folha.texto("TIPO_CONTR").trimmed();
    const int categoria = folha.texto("CAT").trimmed().toInt();
    if (admissao && tipo != QLatin1String("4") && categoria == 111)
        paraComMensagem(corrijaOEmpregado(
            QStringLiteral("Marque como Contrato Intermitente para Categoria 111 é obrigatório"), folha));
    if (admissao && tipo == QLatin1String("4") && categoria != 111)
        paraComMensagem(corrijaOEmpregado(
            QStringLiteral("Escolha a Categoria como 111 para Contrato Intermitente, pois é obrigatório"), folha));
    c.codCateg = categoria;

    if (admissao && !(salario > 0))
        paraComMensagem(corrijaOEmpregado(QStringLiteral("O preenchimento do Salário Admissional é obrigatório"), folha));
    c.remuneracao().vrSalFx = salario;
    c.remuneracao().undSalFixo = codigoNaTabela<TUndSalFixo>(
        folha.texto("COD_SALARIO").trimmed() == QLatin1String("M") ? QStringLiteral("5") : QStringLiteral("1"));
    c.remuneracao().dscSalVar = QStringLiteral("Nada a declarar");

    const bool prazo = tipo == QLatin1String("2") || tipo == QLatin1String("3");
    c.duracao().tpContr = codigoNaTabela<TTpContr>(prazo ? QStringLiteral("2") : QStringLiteral("1"));
    if (prazo)
        c.duracao().dtTerm = folha.data("ADMISSAO").addDays(folha.texto("EXP1").trimmed().toInt() - 1);

    // The place of work: the company's last lotation.
    Query lot(DM->DB_Main, DM->Tran_Main);
    lot.setSql(QStringLiteral("select first 1 NRINSC from O_LOTACAO where COD_EMP = :emp order by CODLOTACAO desc"));
    lot.setParam(QStringLiteral("emp"), empresa.codigo);
    lot.open();
    const QString inscricao = lot.eof() ? QString() : lot.asString(QStringLiteral("NRINSC"));
    const QString numero = PreparaSefip(inscricao.trimmed());
    if (numero.size() == 11) {
        if (!admissao)
            paraComMensagem(QStringLiteral("Para empresa cadastrado com CPF, só é permitido CNPJ, CAEPF ou CNO no "
                                           "cadastro de Lotação(S-1005)\r\n Razão Social :")
                            + PreparaSefip(empresa.razaoSocial).trimmed() + QStringLiteral("\r\n CPF :")
                            + PreparaSefip(empresa.cpfCnpj).trimmed()
                            + QStringLiteral("\r\n\r\nVá no cadastro (S-1005) da empresa e corrija\r\nE gere novamente"));
    } else if (!numero.isEmpty()) {
        TLocalTrabGeral &local = c.localTrabalho().localTrabGeral();
        local.tpInsc = inscricaoDoNumero(inscricao);
        local.nrInsc = numero;
        local.descComp = QStringLiteral("Descricao local geral");
    }

    THorContratual &h = c.horContratual();
    h.qtdHrsSem = 44;
    h.tpJornada = codigoNaTabela<TTpJornada>(tipoDeJornada(folha.texto("TPJORNADA")));
    h.tmpParc = TTmpParc(0);
    h.dscJorn = descricaoDaJornada(folha);
    if (h.dscJorn.isEmpty())
        paraComMensagem(QStringLiteral("É obrigatório cadastrar o horário de trabalho no cadastro de empregados\r\n\r\n"
                                       "Edite o empregado, inclua e gere novamente"));
}

} // namespace kx::esocial
