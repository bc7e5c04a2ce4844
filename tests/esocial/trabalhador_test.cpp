#include "esocial/component/KdxeSocial.h"
#include "esocial/model/eSocialEvento.h"

#include "tests/esocial/apoio_esocial.h"
#include "tests/esocial/exemplo_admissao.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kx::esocial;

namespace {

class GruposTrabalhador : public teste::EscritaDeGrupos
{
protected:
    GruposTrabalhador() { teste::exemploTrabalhador(trabalhador); }

    QString trabalhadorEm(const TTrabalhador &t, TVersaoeSocial versao, const char *tag, int tipo, TSimNao cadIni,
                          int categ = 0)
    {
        return escreve(versao, [&](TeSocialEvento &e) { e.WriteTrabalhador(t, cadIni, QLatin1String(tag), tipo, categ); });
    }

    TTrabalhador trabalhador;
};

const TSimNao kSim = TSimNao(0);
const TSimNao kNao = TSimNao(1);

TEST_F(GruposTrabalhador, DadosPessoaisPorVersaoETipoDeEvento)
{
    struct Caso {
        const char *caso;
        TVersaoeSocial versao;
        const char *tag;
        int tipo;
        TSimNao cadIni;
        std::function<void(TTrabalhador &)> ajusta;
        QStringList presentes;
        QStringList ausentes;
    };
    const auto nada = [](TTrabalhador &) {};
    const auto semDocumentos = [](TTrabalhador &t) { t.documentos().CTPS().nrCtps.clear(); };
    const Caso casos[] = {
        {"sem número de documento", ve02_05_00, "trabalhador", 2, kSim, semDocumentos, {"</nascimento><endereco>"},
         {"<documentos>"}},
        {"só a CNH", ve02_04_01, "trabalhador", 2, kSim,
         [](TTrabalhador &t) {
             t.documentos().CTPS().nrCtps.clear();
             TCNH &cnh = t.documentos().CNH();
             cnh.nrRegCnh = QStringLiteral("01234567890");
             cnh.ufCnh = QStringLiteral("ES");
             cnh.dtValid = QDate(2030, 5, 1);
             cnh.categoriaCnh = TCategoriaCnh(1);
         },
         {"<documentos><CNH><nrRegCnh>01234567890</nrRegCnh><ufCnh>ES</ufCnh><dtValid>2030-05-01</dtValid>"
          "<categoriaCnh>B</categoriaCnh></CNH></documentos>"},
         {"<CTPS>"}},
        {"documentos saem do leiaute S-1", veS01_00_00, "trabalhador", 2, kSim, nada, {}, {"<documentos>", "<CTPS>"}},
        {"contato vazio", veS01_02_00, "trabalhador", 2, kSim,
         [](TTrabalhador &t) {
             t.contato().fonePrinc.clear();
             t.contato().emailPrinc.clear();
         }, {"<contato></contato></trabalhador>"}, {}},
        {"estado civil 0", ve02_05_00, "trabalhador", 2, kSim, [](TTrabalhador &t) { t.estCiv = 0; }, {}, {"<estCiv>"}},
        {"estado civil 6", ve02_05_00, "trabalhador", 2, kSim, [](TTrabalhador &t) { t.estCiv = 6; }, {}, {"<estCiv>"}},
        {"estado civil 5", ve02_05_00, "trabalhador", 2, kSim, [](TTrabalhador &t) { t.estCiv = 5; },
         {"<racaCor>1</racaCor><estCiv>5</estCiv><grauInstr>"}, {}},
        {"alteração cadastral S-1", veS01_00_00, "dadosTrabalhador", 1, kSim, nada,
         {"<dadosTrabalhador><nmTrab>", "<nmSoc>Maria</nmSoc><paisNac>105</paisNac><endereco>"},
         {"<cpfTrab>", "<nisTrab>", "<nascimento>", "<documentos>", "<aposentadoria>"}},
        {"alteração cadastral 02.04.01", ve02_04_01, "dadosTrabalhador", 1, kSim, nada,
         {"<nmSoc>Maria</nmSoc><documentos>"}, {"<nascimento>", "<paisNac>"}},
        {"alteração cadastral 02.04.02", ve02_04_02, "dadosTrabalhador", 1, kSim, nada,
         {"<nmSoc>Maria</nmSoc><nascimento><dtNascto>1995-07-20</dtNascto><codMunic>3205309</codMunic>"}, {}},
        {"alteração cadastral nunca pergunta o primeiro emprego", ve02_05_00, "dadosTrabalhador", 1, kNao, nada, {},
         {"<indPriEmpr>"}},
        {"admissão nova pergunta o primeiro emprego", ve02_05_00, "trabalhador", 2, kNao, nada,
         {"<grauInstr>07</grauInstr><indPriEmpr>S</indPriEmpr><nmSoc>"}, {}},
        {"carga inicial não pergunta", ve02_05_00, "trabalhador", 2, kSim, nada, {}, {"<indPriEmpr>"}},
        {"primeiro emprego some no S-1", veS01_02_00, "trabalhador", 2, kNao, nada, {}, {"<indPriEmpr>", "<nisTrab>"}},
        {"nascimento S-1 sem município nem pais", veS01_02_00, "trabalhador", 2, kSim, nada,
         {"<nascimento><dtNascto>1995-07-20</dtNascto><paisNascto>105</paisNascto><paisNac>105</paisNac></nascimento>"},
         {"<nmMae>", "<codMunic>3205309</codMunic><uf>ES</uf><paisNascto>"}},
        {"aposentado em 02.05", ve02_05_00, "trabalhador", 2, kSim,
         [](TTrabalhador &t) { t.aposentadoria().trabAposent = kSim; }, {"<aposentadoria><trabAposent>S</trabAposent></aposentadoria>"},
         {}},
        {"não aposentado", ve02_05_00, "trabalhador", 2, kSim, nada, {}, {"<aposentadoria>"}},
    };
    for (const Caso &c : casos) {
        TTrabalhador t;
        teste::exemploTrabalhador(t);
        c.ajusta(t);
        const QString xml = trabalhadorEm(t, c.versao, c.tag, c.tipo, c.cadIni);
        EXPECT_TRUE(xml.startsWith(QLatin1Char('<') + QLatin1String(c.tag) + QLatin1Char('>'))) << c.caso;
        teste::confereTrechos(xml, c.caso, c.presentes, c.ausentes);
    }
}

TEST_F(GruposTrabalhador, NisOpcionalSoParaCategoriasSemVinculo)
{
    trabalhador.nisTrab.clear();
    for (int categ : {901, 903, 904}) {
        const QString xml = trabalhadorEm(trabalhador, ve02_05_00, "dadosTrabalhador", 1, kSim, categ);
        EXPECT_FALSE(xml.contains(QLatin1String("nisTrab"))) << categ;
        EXPECT_TRUE(alertas.isEmpty()) << categ << alertas.join(QLatin1Char('\n')).toStdString();
    }
    const QString xml = trabalhadorEm(trabalhador, ve02_05_00, "dadosTrabalhador", 1, kSim, 0);
    EXPECT_TRUE(xml.contains(QLatin1String("<dadosTrabalhador><nisTrab/><nmTrab>"))) << xml.toStdString();
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas.first().contains(QLatin1String("nisTrab")));
    EXPECT_TRUE(alertas.first().contains(QLatin1String("Nenhum valor informado")));
}

TEST_F(GruposTrabalhador, DependentesAteOLimiteEAlemDele)
{
    for (int quantidade : {99, 100}) {
        TDependenteCollection lista;
        for (int i = 0; i < quantidade; ++i) {
            TDependenteCollectionItem &d = lista.Add();
            d.tpDep = TTpDep(2);
            d.nmDep = QStringLiteral("Filho %1").arg(i + 1);
            d.dtNascto = QDate(2010, 1, 1).addDays(i);
        }
        const QString xml = escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteDependente(lista); });
        EXPECT_EQ(xml.count(QLatin1String("<dependente>")), quantidade);
        EXPECT_TRUE(xml.contains(QStringLiteral("<nmDep>Filho %1</nmDep>").arg(quantidade)));
        const QStringList doLimite = alertas.filter(QStringLiteral("Máximo 99"));
        if (quantidade == 99) {
            EXPECT_TRUE(doLimite.isEmpty());
        } else {
            ASSERT_EQ(doLimite.size(), 1);
            EXPECT_TRUE(doLimite.first().contains(QLatin1String("Lista de Dependentes")));
        }
    }
}

TEST_F(GruposTrabalhador, SexoDoDependenteSoEm0205ComFouM)
{
    struct Caso {
        TVersaoeSocial versao;
        const char *sexo;
        bool escrito;
    };
    const Caso casos[] = {
        {ve02_05_00, "", false}, {ve02_05_00, "X", false}, {ve02_05_00, "F", true},
        {ve02_05_00, "M", true}, {ve02_04_02, "M", false}, {veS01_02_00, "F", false},
    };
    for (const Caso &c : casos) {
        TDependenteCollection lista;
        TDependenteCollectionItem &d = lista.Add();
        d.nmDep = QStringLiteral("Pedro");
        d.dtNascto = QDate(2020, 1, 15);
        d.sexoDep = QLatin1String(c.sexo);
        d.descrDep = QStringLiteral("Enteado");
        const QString xml = escreve(c.versao, [&](TeSocialEvento &e) { e.WriteDependente(lista); });
        EXPECT_EQ(xml.contains(QLatin1String("<sexoDep>")), c.escrito) << c.versao << c.sexo;
        if (c.escrito)
            EXPECT_TRUE(xml.contains(QStringLiteral("<dtNascto>2020-01-15</dtNascto><sexoDep>%1</sexoDep><depIRRF>")
                                         .arg(QLatin1String(c.sexo))));
        // The description of the dependant came with veS01_02_00.
        EXPECT_EQ(xml.contains(QLatin1String("<descrDep>Enteado</descrDep>")), c.versao == veS01_02_00);
    }
}

TEST_F(GruposTrabalhador, EstrangeiroDeficienciaEEndereco)
{
    // Foreign worker: nothing without the arrival date, whatever else is filled.
    TTrabEstrangeiro estrangeiro;
    estrangeiro.classTrabEstrang = TClassTrabEstrang(2);
    estrangeiro.casadoBr = QStringLiteral("N");
    estrangeiro.filhosBr = QStringLiteral("S");
    EXPECT_EQ(escreve(ve02_05_00, [&](TeSocialEvento &e) { e.WriteTrabEstrangeiro(estrangeiro); }), QString());
    estrangeiro.dtChegada = QDate(1899, 12, 30);
    EXPECT_EQ(escreve(ve02_05_00, [&](TeSocialEvento &e) { e.WriteTrabEstrangeiro(estrangeiro); }), QString());
    estrangeiro.dtChegada = QDate(2019, 3, 2);
    EXPECT_EQ(escreve(ve02_05_00, [&](TeSocialEvento &e) { e.WriteTrabEstrangeiro(estrangeiro); }),
              QStringLiteral("<trabEstrangeiro><dtChegada>2019-03-02</dtChegada><classTrabEstrang>03</classTrabEstrang>"
                             "<casadoBr>N</casadoBr><filhosBr>S</filhosBr></trabEstrangeiro>"));

    // Disabilities: every "N" writes nothing; the quota never for a worker without a bond.
    TInfoDeficiencia def = trabalhador.infoDeficiencia();
    def.infoCota = TSimNaoFacultativo(1);
    for (int tipo : {1, 2, 3})
        EXPECT_EQ(escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteInfoDeficiencia(def, tipo); }), QString()) << tipo;
    def.defVisual = kSim;
    EXPECT_EQ(escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteInfoDeficiencia(def, 2); }),
              QStringLiteral("<infoDeficiencia><defFisica>N</defFisica><defVisual>S</defVisual><defAuditiva>N</defAuditiva>"
                             "<defMental>N</defMental><defIntelectual>N</defIntelectual><reabReadap>N</reabReadap>"
                             "<infoCota>S</infoCota></infoDeficiencia>"));
    EXPECT_FALSE(escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteInfoDeficiencia(def, 3); })
                     .contains(QLatin1String("infoCota")));
    def.infoCota = TSimNaoFacultativo(0);
    EXPECT_FALSE(escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteInfoDeficiencia(def, 2); })
                     .contains(QLatin1String("infoCota")));

    // The address is always Brazilian; the foreign one of a beneficiary has its own group.
    trabalhador.endereco().exterior().nmCid = QStringLiteral("Lisboa");
    EXPECT_EQ(escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteEndereco(trabalhador.endereco()); }),
              QStringLiteral("<endereco><brasil><tpLograd>R</tpLograd><dscLograd>das Flores</dscLograd><nrLograd>10</nrLograd>"
                             "<bairro>Centro</bairro><cep>29010000</cep><codMunic>3205309</codMunic><uf>ES</uf>"
                             "</brasil></endereco>"));
    TEndExt ext;
    ext.dscLograd = QStringLiteral("Rua Augusta");
    ext.nmCid = QStringLiteral("Lisboa");
    ext.codPostal = QStringLiteral("1100-053");
    EXPECT_EQ(escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteEndExt(ext); }),
              QStringLiteral("<endExt><dscLograd>Rua Augusta</dscLograd><nmCid>Lisboa</nmCid>"
                             "<codPostal>1100-053</codPostal></endExt>"));

    // An immigrant's group only with the entry condition informed.
    TtrabImig imig;
    EXPECT_EQ(escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteTrabImig(imig); }), QString());
    imig.tmpResid = TTmpResid(1);
    imig.condIng = TCondIng(3);
    EXPECT_EQ(escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteTrabImig(imig); }),
              QStringLiteral("<trabImig><tmpResid>1</tmpResid><condIng>3</condIng></trabImig>"));
}

TEST_F(GruposTrabalhador, MudancaDeCpfEIdentificacao)
{
    TMudancaCPF m;
    m.cpfAnt = QStringLiteral("11122233344");
    m.matricAnt = QStringLiteral("000123");
    m.dtAltCPF = QDate(2024, 2, 1);
    for (TVersaoeSocial v : {ve02_04_01, ve02_04_02})
        EXPECT_EQ(escreve(v, [&](TeSocialEvento &e) { e.WriteMudancaCPF(m); }), QString()) << v;
    EXPECT_EQ(escreve(ve02_05_00, [&](TeSocialEvento &e) { e.WriteMudancaCPF(m); }),
              QStringLiteral("<mudancaCPF><cpfAnt>11122233344</cpfAnt><matricAnt>000123</matricAnt>"
                             "<dtAltCPF>2024-02-01</dtAltCPF></mudancaCPF>"));

    // The registration of a worker without bond is written only in the S-1 layouts, with its size alert.
    TMudancaCPF2 m2;
    m2.cpfAnt = QStringLiteral("11122233344");
    m2.dtAltCPF = QDate(2024, 2, 1);
    m2.matricAnt = QStringLiteral("A1");
    EXPECT_FALSE(escreve(ve02_05_00, [&](TeSocialEvento &e) { e.WriteMudancaCPF2(m2); }).contains(QLatin1String("matricAnt")));
    EXPECT_TRUE(escreve(veS01_00_00, [&](TeSocialEvento &e) { e.WriteMudancaCPF2(m2); })
                    .contains(QLatin1String("<cpfAnt>11122233344</cpfAnt><matricAnt>A1</matricAnt><dtAltCPF>")));
    EXPECT_EQ(alertas.filter(QStringLiteral("Tamanho menor que o mínimo permitido [A1]")).size(), 1);

    TMudancaCPF3 m3;
    EXPECT_EQ(escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteMudancaCPF3(m3); }), QString());
    m3.novoCPF = QStringLiteral("99988877766");
    EXPECT_EQ(escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteMudancaCPF3(m3); }),
              QStringLiteral("<mudancaCPF><novoCPF>99988877766</novoCPF></mudancaCPF>"));

    TideTrabalhador ide;
    ide.cpfTrab = QStringLiteral("12345678909");
    EXPECT_EQ(escreve(veS01_02_00, [&](TeSocialEvento &e) {
                  e.WriteIdeTrabalhador(ide, true);
                  e.WriteIdeTrabalhador(ide, false);
              }),
              QStringLiteral("<ideTrabalhador><cpfTrab>12345678909</cpfTrab></ideTrabalhador><cpfTrab>12345678909</cpfTrab>"));
}

} // namespace
