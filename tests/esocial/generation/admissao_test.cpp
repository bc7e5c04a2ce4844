#include "esocial/generation/ConstrutoresAdmissao.h"
#include "esocial/generation/GruposTrabalhador.h"
#include "platform/db/DbError.h"
#include "tests/esocial/generation/geracao_fixture.h"

using namespace kx::esocial;
using kx::ui::Button;

TEST(AdmissaoeSocial, CodigosDoTrabalhador)
{
    const struct
    {
        int raca, racaCor;
    } racas[] = {{0, 6}, {9, 6}, {1, 5}, {2, 1}, {4, 2}, {6, 4}, {8, 3}, {5, 0}, {3, 0}, {7, 0}};
    for (const auto &r : racas)
        EXPECT_EQ(racaCorDaRaca(r.raca), r.racaCor) << r.raca;

    const struct
    {
        const char *civil;
        int estCiv;
    } civis[] = {{"", 1},         {"  ", 1},     {"Solteiro", 1}, {"Casada", 2},  {"casado", 2},
                 {"Divorciado", 3}, {"Viuva", 5}, {"Outro", 0},    {"Uniao", 0}};
    for (const auto &c : civis)
        EXPECT_EQ(estCivDoCivil(QLatin1String(c.civil)), c.estCiv) << c.civil;

    const struct
    {
        int gi;
        const char *grauInstr;
    } graus[] = {{1, "01"}, {7, "07"}, {9, "09"}, {10, "11"}, {11, "12"}, {0, ""}, {12, ""}};
    for (const auto &g : graus)
        EXPECT_EQ(grauInstrDoGi(g.gi), g.grauInstr) << g.gi;

    EXPECT_EQ(sexoDoRegistro(QString()), "M");
    EXPECT_EQ(sexoDoRegistro(QStringLiteral("1")), "M");
    EXPECT_EQ(sexoDoRegistro(QStringLiteral("2")), "F");
    for (const char *avenida : {"Av. Brasil", "av paulista", "AVENIDA SETE"})
        EXPECT_EQ(tipoDoLogradouro(QLatin1String(avenida)), "AV") << avenida;
    for (const char *rua : {"Rua das Flores", "Alameda Santos", "Travessa A", ""})
        EXPECT_EQ(tipoDoLogradouro(QLatin1String(rua)), "R") << rua;

    // The layout takes names up to 70 characters.
    const QString sessenta = QStringLiteral("ANA MARIA APARECIDA DOS SANTOS OLIVEIRA DE SOUZA CARVALHO LI");
    ASSERT_EQ(sessenta.size(), 60);
    EXPECT_EQ(nomeDoTrabalhador(sessenta), sessenta);
    EXPECT_EQ(nomeDoTrabalhador(QStringLiteral(" José  da Silva. ")), "Jose da Silva");
    EXPECT_EQ(nomeDoTrabalhador(sessenta + QStringLiteral(" ALBUQUERQUE")), (sessenta + QStringLiteral(" ALBUQUERQUE")).left(70));

}

TEST(AdmissaoeSocial, IdadesCortesETiposDoContrato)
{
    // Calendar age on the first day of the competence: 13 years and a few
    // days short of 14 still gets the family allowance.
    const QDate marco2024(2024, 3, 1);
    EXPECT_TRUE(salarioFamiliaDoDependente(QDate(2010, 3, 5), marco2024));
    EXPECT_TRUE(salarioFamiliaDoDependente(QDate(2010, 3, 2), marco2024));
    EXPECT_FALSE(salarioFamiliaDoDependente(QDate(2010, 3, 1), marco2024)) << "14 that day";
    EXPECT_FALSE(salarioFamiliaDoDependente(QDate(2001, 6, 1), marco2024));
    EXPECT_TRUE(salarioFamiliaDoDependente(QDate(2024, 3, 20), marco2024)) << "born after the first day";

    EXPECT_FALSE(cargaInicial(QDate(2018, 10, 10), QStringLiteral("2")));
    EXPECT_TRUE(cargaInicial(QDate(2018, 10, 9), QStringLiteral("2")));
    EXPECT_FALSE(cargaInicial(QDate(2019, 4, 10), QStringLiteral("3")));
    EXPECT_TRUE(cargaInicial(QDate(2019, 4, 9), QStringLiteral("3")));

    for (const char *t : {"2", "3", "4", "5", "6", "7", "9"})
        EXPECT_EQ(tipoDeJornada(QLatin1String(t)), t);
    for (const char *t : {"", " ", "1", "8", "X"})
        EXPECT_EQ(tipoDeJornada(QLatin1String(t)), "4") << t;

    EXPECT_EQ(naturezaDaAtividade(QStringLiteral("4124")), 2);
    EXPECT_EQ(naturezaDaAtividade(QStringLiteral(" 412-4 ")), 2);
    EXPECT_EQ(naturezaDaAtividade(QStringLiteral("2062")), 1);
    EXPECT_EQ(naturezaDaAtividade(QString()), 1);

    // label, colon, blank, entry, a blank, exit, two blanks, interval
    // start, a blank, interval end, five blanks
    const QString dia = linhaDoDia(QStringLiteral("SEG"), QStringLiteral("08:00"), QStringLiteral("17:48"),
                                   QStringLiteral("12:00"), QStringLiteral("13:00"));
    EXPECT_EQ(dia, "SEG: 08:00 17:48  12:00 13:00     ");
    EXPECT_EQ(dia.size(), 34);
    EXPECT_EQ(linhaDoDia(QStringLiteral("DOM"), QString(), QString(), QString(), QString()),
              QStringLiteral("DOM: ") + QString(29, QLatin1Char(' ')));
}

// Company 7 in São Paulo with its head office lotation; schedule A Monday to
// Friday 08:00-17:48 with lunch 12:00-13:00, schedule B with no times but a
// day of 8 minutes; competence 03/2024, today 15/03/2024.
class AdmissaoGeracao : public ConstrutorTeste
{
protected:
    void SetUp() override
    {
        ConstrutorTeste::SetUp();
        exec(QStringLiteral("update O_EMPRESA set MPISO = '2', NATUJ = '2062', ESTADO = 'SP', CIDADE = 'SAO PAULO' "
                            "where COD_EMP = :p0"),
             {Company});
        for (const auto &[uf, cidade, codigo] :
             {std::tuple{"SP", "SÃO PAULO", "3550308"}, std::tuple{"SP", "ITUPEVA", "3524006"},
              std::tuple{"SP", "ITUVERAVA", "3524303"}, std::tuple{"SP", "ITU", "3523909"},
              std::tuple{"PE", "PAU D'ALHO", "2610400"}, std::tuple{"RJ", "SAO PAULO", "9999999"}})
            exec(QStringLiteral("insert into T_MUNI (UF, CIDADE, COD_MUNIR) values (:p0, :p1, :p2)"),
                 {QString::fromUtf8(uf), QString::fromUtf8(cidade), QString::fromUtf8(codigo)});
        exec(QStringLiteral("insert into P_HORARIO (LETRA, HENT, HSAI, IENT, ISAI, DURJORNADA) "
                            "values ('A', '08:00', '17:48', '12:00', '13:00', 588)"));
        exec(QStringLiteral("insert into P_HORARIO (LETRA, HENT, HSAI, IENT, ISAI, DURJORNADA) "
                            "values ('B', '  :  ', '  :  ', '  :  ', '  :  ', 8)"));
        exec(QStringLiteral("insert into P_HORARIO (LETRA, DURJORNADA) values ('C', 0)"));
        lotacao(QStringLiteral("12.345.678/0001-95"));
    }

    void lotacao(const QString &nrInsc)
    {
        exec(QStringLiteral("delete from O_LOTACAO where COD_EMP = :p0"), {Company});
        exec(QStringLiteral("insert into O_LOTACAO (COD_EMP, CODLOTACAO, NRINSC) values (:p0, 'MATRIZ', :p1)"),
             {Company, nrInsc});
    }

    // Ana, admitted 04/03/2024 as a monthly-paid assistant on an open-ended
    // contract; what the case changes replaces the register's value.
    void empregado(const QString &mat, const QVariantMap &muda = {})
    {
        QVariantMap c{{"MAT", mat},
                      {"EMPREGADO", QStringLiteral("Ana Paula de Souza")},
                      {"CPF", QStringLiteral("123.456.789-09")},
                      {"PIS", QStringLiteral("123.45678.90-1")},
                      {"DAT_NAS", QDate(1995, 7, 20)},
                      {"SEXO", QStringLiteral("2")},
                      {"RACA", QStringLiteral("2")},
                      {"CIVIL", QStringLiteral("Solteira")},
                      {"GI", QStringLiteral("7")},
                      {"ENDERECO", QStringLiteral("Rua das Flores")},
                      {"NUMERO", QStringLiteral("10")},
                      {"BAIRRO", QStringLiteral("Centro")},
                      {"CEP", QStringLiteral("01001-000")},
                      {"CIDADE", QStringLiteral("São Paulo")},
                      {"UF", QStringLiteral("sp")},
                      {"FONE", QStringLiteral("(11) 99999-0000")},
                      {"EMAIL", QStringLiteral("ana@exemplo.com.br")},
                      {"ADMISSAO", QDate(2024, 3, 4)},
                      {"CARGO", QStringLiteral("AUXILIAR ADMINISTRATIVO")},
                      {"CBO", QStringLiteral("4110-10")},
                      {"CAT", 101},
                      {"SB", 2500.0},
                      {"COD_SALARIO", QStringLiteral("M")},
                      {"TIPO_CONTR", QStringLiteral("1")},
                      {"TPJORNADA", QStringLiteral("2")},
                      {"LETRA", QStringLiteral("A")},
                      {"LETRA2", QStringLiteral("A")},
                      {"LETRA3", QStringLiteral("A")},
                      {"LETRA4", QStringLiteral("A")},
                      {"LETRA5", QStringLiteral("A")},
                      {"ATIVO", QStringLiteral("S")}};
        for (auto it = muda.constBegin(); it != muda.constEnd(); ++it)
            c.insert(it.key(), it.value());
        QStringList colunas, marcadores;
        QVariantList valores;
        for (auto it = c.constBegin(); it != c.constEnd(); ++it) {
            colunas << it.key();
            marcadores << QStringLiteral(":p%1").arg(valores.size());
            valores << it.value();
        }
        exec(QStringLiteral("insert into P_FOLHA (COD_EMP, %1) values (%2, %3)")
                 .arg(colunas.join(QStringLiteral(", ")))
                 .arg(Company)
                 .arg(marcadores.join(QStringLiteral(", "))),
             valores);
    }

    void gera(const char *evento, const QString &chaves, const QString &cpfCnpj = QStringLiteral("12.345.678/0001-95"))
    {
        roda(*construtorDeAdmissao(QLatin1String(evento)), evento, chaves, Company, cpfCnpj);
    }

    TEvtAdmissao &admissao(int i = 0) { return comp.Eventos.NaoPeriodicos.S2200.Items(i).evtAdmissao; }
};

TEST_F(AdmissaoGeracao, S2200DoCadastroDoEmpregado)
{
    empregado(QStringLiteral("00012"), {{"CCTPS", QStringLiteral("000123")}});
    empregado(QStringLiteral("00013"));
    gera("S-2200", QStringLiteral("00012;"));
    EXPECT_EQ(estado.Grupo, 1);
    ASSERT_EQ(comp.Eventos.NaoPeriodicos.S2200.Count(), 1);
    TEvtAdmissao &e = admissao();
    EXPECT_EQ(e.Sequencial, 0);
    EXPECT_EQ(e.vinculo().infoContrato().horContratual().dscJorn,
              "SEG: 08:00 17:48  12:00 13:00     TER: 08:00 17:48  12:00 13:00     "
              "QUA: 08:00 17:48  12:00 13:00     QUI: 08:00 17:48  12:00 13:00     "
              "SEX: 08:00 17:48  12:00 13:00     ");
    // The writer sends every text with its runs of blanks made one.
    const QString jornada = QStringLiteral("SEG: 08:00 17:48 12:00 13:00 TER: 08:00 17:48 12:00 13:00 "
                                           "QUA: 08:00 17:48 12:00 13:00 QUI: 08:00 17:48 12:00 13:00 "
                                           "SEX: 08:00 17:48 12:00 13:00");
    EXPECT_EQ(xmlDe(e),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAdmissao/v_S_01_02_00\">"
                             "<evtAdmissao Id=\"")
                  + id(1)
                  + QStringLiteral(
                      "\"><ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc>"
                      "</ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
                      "<trabalhador><cpfTrab>12345678909</cpfTrab><nmTrab>Ana Paula de Souza</nmTrab><sexo>F</sexo>"
                      "<racaCor>1</racaCor><estCiv>1</estCiv><grauInstr>07</grauInstr>"
                      "<nascimento><dtNascto>1995-07-20</dtNascto><paisNascto>105</paisNascto><paisNac>105</paisNac>"
                      "</nascimento><endereco><brasil><tpLograd>R</tpLograd><dscLograd>Rua das Flores</dscLograd>"
                      "<nrLograd>10</nrLograd><bairro>Centro</bairro><cep>01001000</cep><codMunic>3550308</codMunic>"
                      "<uf>SP</uf></brasil></endereco><contato><fonePrinc>11999990000</fonePrinc>"
                      "<emailPrinc>ana@exemplo.com.br</emailPrinc></contato></trabalhador>"
                      "<vinculo><matricula>000123</matricula><tpRegTrab>1</tpRegTrab><tpRegPrev>1</tpRegPrev>"
                      "<cadIni>N</cadIni><infoRegimeTrab><infoCeletista><dtAdm>2024-03-04</dtAdm>"
                      "<tpAdmissao>1</tpAdmissao><indAdmissao>1</indAdmissao><tpRegJor>1</tpRegJor>"
                      "<natAtividade>1</natAtividade><dtBase>3</dtBase><cnpjSindCategProf>12345678000195"
                      "</cnpjSindCategProf></infoCeletista></infoRegimeTrab><infoContrato>"
                      "<nmCargo>AUXILIAR ADMINISTRATIVO</nmCargo><CBOCargo>411010</CBOCargo><codCateg>101</codCateg>"
                      "<remuneracao><vrSalFx>2500.00</vrSalFx><undSalFixo>5</undSalFixo></remuneracao>"
                      "<duracao><tpContr>1</tpContr></duracao><localTrabalho><localTrabGeral><tpInsc>1</tpInsc>"
                      "<nrInsc>12345678000195</nrInsc><descComp>Descricao local geral</descComp></localTrabGeral>"
                      "</localTrabalho><horContratual><qtdHrsSem>44.00</qtdHrsSem><tpJornada>2</tpJornada>"
                      "<tmpParc>0</tmpParc><horNoturno>S</horNoturno><dscJorn>")
                  + jornada
                  + QStringLiteral("</dscJorn></horContratual></infoContrato></vinculo></evtAdmissao></eSocial>"));
    const kx::test::CertificadoTeste cert;
    kx::esocial::teste::usaCertificado(comp, cert);
    valida(e, QStringLiteral("evtAdmissao"), schevtAdmissao, "S-2200");
}

TEST_F(AdmissaoGeracao, S2200CadaDependentePorNascimento)
{
    empregado(QStringLiteral("00012"));
    empregado(QStringLiteral("00013"));
    const QVariantList dependentes[] = {
        {"00013", "LUCAS", QDate(2010, 3, 5), "11"}, // a child's row typed as spouse stays a spouse
        {"00013", "CARLOS", QDate(1990, 1, 2), "11"},
        {"00013", "BEATRIZ", QDate(2015, 6, 1), "03"},
        {"00013", "PEDRO", QDate(2010, 3, 5), "04"},
        {"00013", "JOAO", QDate(2001, 6, 1), "03"},
    };
    for (const QVariantList &d : dependentes)
        exec(QStringLiteral("insert into P_DEPENDENTE (COD_EMP, MAT, NOME, DT_NASC, TIPODEP, CPF) "
                            "values (:p0, :p1, :p2, :p3, :p4, '111.444.777-35')"),
             {Company, d[0], d[1], d[2], d[3]});
    gera("S-2200", QStringLiteral("00012;00013;"));
    ASSERT_EQ(comp.Eventos.NaoPeriodicos.S2200.Count(), 2);
    EXPECT_EQ(admissao(0).trabalhador().dependente().Count(), 0);
    EXPECT_FALSE(xmlDe(admissao(0)).contains(QLatin1String("<dependente>")));

    const TDependenteCollection &deps = admissao(1).trabalhador().dependente();
    QStringList vistos;
    for (int i = 0; i < deps.Count(); ++i) {
        const TDependenteCollectionItem &d = deps.Items(i);
        vistos << TpDepParaTexto(d.tpDep) + QLatin1Char(' ') + d.nmDep + QLatin1Char(' ') + SimNaoParaTexto(d.depSF);
        EXPECT_EQ(d.cpfDep, "11144477735");
        EXPECT_EQ(SimNaoParaTexto(d.depIRRF), "S");
    }
    // By birth; PEDRO, 13 on 01/03/2024, still gets the family allowance.
    EXPECT_EQ(vistos, (QStringList{"01 CARLOS N", "03 JOAO N", "01 LUCAS N", "03 PEDRO S", "03 BEATRIZ S"}));
    const kx::test::CertificadoTeste cert;
    kx::esocial::teste::usaCertificado(comp, cert);
    valida(admissao(1), QStringLiteral("evtAdmissao"), schevtAdmissao, "dependentes");
}

// What each register value makes of the contract, and the checks that stop
// the run with their messages.
TEST_F(AdmissaoGeracao, S2200ContratoConformeOCadastro)
{
    const QString corrija = QStringLiteral("\r\n\r\nVá em pessoal/Cadastro do empregado: Ana Paula de Souza\r\n"
                                           "Corrija e gere novamente");
    const struct
    {
        const char *caso;
        QVariantMap muda;
        const char *mensagem; // nullptr: built
        QStringList presentes, ausentes;
    } casos[] = {
        {"intermitente", {{"CAT", 111}, {"TIPO_CONTR", "4"}}, nullptr,
         {"<codCateg>111</codCateg>", "<duracao><tpContr>1</tpContr></duracao>"}, {"<dtTerm>", "<clauAssec>"}},
        {"prazo determinado sem cláusula", {{"TIPO_CONTR", "3"}, {"EXP1", 45}}, nullptr,
         {"<duracao><tpContr>2</tpContr><dtTerm>2024-04-17</dtTerm><clauAssec>S</clauAssec></duracao>"}, {}},
        {"prazo com cláusula", {{"TIPO_CONTR", "2"}, {"EXP1", 30}}, nullptr,
         {"<tpContr>2</tpContr><dtTerm>2024-04-02</dtTerm>"}, {}},
        {"categoria 111 sem intermitente", {{"CAT", 111}},
         "Marque como Contrato Intermitente para Categoria 111 é obrigatório", {}, {}},
        {"intermitente de outra categoria", {{"TIPO_CONTR", "4"}},
         "Escolha a Categoria como 111 para Contrato Intermitente, pois é obrigatório", {}, {}},
        {"salário zero", {{"SB", 0.0}}, "O preenchimento do Salário Admissional é obrigatório", {}, {}},
        {"salário nulo", {{"SB", QVariant(QMetaType(QMetaType::Double))}},
         "O preenchimento do Salário Admissional é obrigatório", {}, {}},
        {"jornada em branco", {{"TPJORNADA", QVariant(QMetaType(QMetaType::QString))}}, nullptr,
         {"<tpJornada>4</tpJornada>"}, {}},
        {"horista", {{"COD_SALARIO", "H"}}, nullptr, {"<undSalFixo>1</undSalFixo>"}, {}},
        {"sem horário", {{"LETRA", ""}, {"LETRA2", ""}, {"LETRA3", ""}, {"LETRA4", ""}, {"LETRA5", ""}}, "", {}, {}},
        {"horário sem horas com duração", {{"LETRA6", "B"}, {"LETRA7", "C"}}, nullptr,
         {"SEX: 08:00 17:48 12:00 13:00 SAB: : : : :</dscJorn>"}, {"DOM:"}},
        {"admitido no corte", {{"ADMISSAO", QDate(2018, 10, 10)}}, nullptr, {"<cadIni>N</cadIni>"}, {}},
        {"admitido antes do corte", {{"ADMISSAO", QDate(2018, 10, 9)}}, nullptr, {"<cadIni>S</cadIni>"}, {}},
        {"avenida, viúva, sem sexo, raça 5", {{"ENDERECO", "Av. Paulista"}, {"CIVIL", "Viuva"}, {"SEXO", ""}, {"RACA", "5"}},
         nullptr, {"<tpLograd>AV</tpLograd>", "<estCiv>5</estCiv>", "<sexo>M</sexo>"}, {"<racaCor>1</racaCor>"}},
        {"outro estado civil", {{"CIVIL", "Outro"}}, nullptr, {"<racaCor>1</racaCor><grauInstr>"}, {"<estCiv>"}},
    };
    int n = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const QString mat = QStringLiteral("%1").arg(++n, 5, 10, QLatin1Char('0'));
        empregado(mat, c.muda);
        comp.Eventos.ClearAll();
        if (!c.mensagem) {
            gera("S-2200", mat + QLatin1Char(';'));
            ASSERT_EQ(comp.Eventos.NaoPeriodicos.S2200.Count(), 1);
            kx::esocial::teste::confereTrechos(xmlDe(admissao()), c.caso, c.presentes, c.ausentes);
            continue;
        }
        dialogos.answer(Button::Ok);
        EXPECT_THROW(gera("S-2200", mat + QLatin1Char(';')), Abort);
        ASSERT_FALSE(dialogos.shown().isEmpty());
        const QString esperada = *c.mensagem ? QString::fromUtf8(c.mensagem) + corrija
                                             : QStringLiteral("É obrigatório cadastrar o horário de trabalho no cadastro "
                                                              "de empregados\r\n\r\nEdite o empregado, inclua e gere "
                                                              "novamente");
        EXPECT_EQ(dialogos.shown().last().text, esperada);
    }
}

TEST_F(AdmissaoGeracao, MunicipioPeloNomeNoEstadoOuODaEmpresa)
{
    const struct
    {
        const char *cidade, *uf;
        int codigo;
    } casos[] = {
        {"Itu", "SP", 3523909},          // not Itupeva nor Ituverava
        {"Pau d'Alho", "PE", 2610400},   // the apostrophe is a value, not SQL
        {"Sao Paolo", "SP", 3550308},    // misspelt: the company's city
        {"São Paulo", "RJ", 9999999},    // a name of another state
        {"Itupev", "SP", 3550308},       // part of a name is no name
    };
    int n = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cidade);
        const QString mat = QStringLiteral("%1").arg(++n, 5, 10, QLatin1Char('0'));
        empregado(mat, {{"CIDADE", QString::fromUtf8(c.cidade)}, {"UF", QLatin1String(c.uf)}});
        comp.Eventos.ClearAll();
        gera("S-2200", mat + QLatin1Char(';'));
        ASSERT_EQ(comp.Eventos.NaoPeriodicos.S2200.Count(), 1);
        EXPECT_EQ(admissao().trabalhador().endereco().brasil().codMunic, c.codigo);
    }
    // Neither found: no code.
    exec(QStringLiteral("update O_EMPRESA set CIDADE = 'NENHUMA' where COD_EMP = :p0"), {Company});
    empregado(QStringLiteral("00099"), {{"CIDADE", QStringLiteral("Lugar Nenhum")}});
    comp.Eventos.ClearAll();
    gera("S-2200", QStringLiteral("00099;"));
    EXPECT_EQ(admissao().trabalhador().endereco().brasil().codMunic, 0);
}

TEST_F(AdmissaoGeracao, LocalDeTrabalhoPelaLotacao)
{
    empregado(QStringLiteral("00012"));
    const struct
    {
        const char *nrInsc;
        const char *trecho; // nullptr: no place of work
    } casos[] = {
        {"12.345.678/0001-95", "<localTrabGeral><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc>"},
        {"123.456.789/123-45", "<localTrabGeral><tpInsc>3</tpInsc><nrInsc>12345678912345</nrInsc>"},
        {"12.345.67890/12", "<localTrabGeral><tpInsc>4</tpInsc><nrInsc>123456789012</nrInsc>"},
        {"123.456.789-09", nullptr},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nrInsc);
        lotacao(QLatin1String(c.nrInsc));
        comp.Eventos.ClearAll();
        gera("S-2200", QStringLiteral("00012;"));
        const QString xml = xmlDe(admissao());
        if (c.trecho)
            kx::esocial::teste::confereTrechos(xml, c.nrInsc, {QLatin1String(c.trecho)}, {});
        else
            kx::esocial::teste::confereTrechos(xml, c.nrInsc, {}, {"<localTrabGeral>"});
    }

    // The contract change refuses a workplace registered by CPF.
    exec(QStringLiteral("insert into P_SBASE (COD_EMP, MAT, DATA, VALOR, DESCRICAO) values (:p0, '00012', '2024-03-20', "
                        "2800, 'REAJUSTE')"),
         {Company});
    comp.Eventos.ClearAll();
    dialogos.answer(Button::Ok);
    EXPECT_THROW(gera("S-2206", QStringLiteral("00012;")), Abort);
    EXPECT_EQ(dialogos.shown().last().text,
              "Para empresa cadastrado com CPF, só é permitido CNPJ, CAEPF ou CNO no cadastro de Lotação(S-1005)\r\n"
              " Razão Social :PADARIA\r\n CPF :12345678000195\r\n\r\nVá no cadastro (S-1005) da empresa e corrija\r\n"
              "E gere novamente");
}

TEST_F(AdmissaoGeracao, S2190EmOrdemDeMatriculaComAMesmaMatriculaDoVinculo)
{
    empregado(QStringLiteral("00020"));
    empregado(QStringLiteral("00010"), {{"CCTPS", QStringLiteral("000010-A")}});
    exec(QStringLiteral("update O_EMPRESA set NATUJ = '412-4' where COD_EMP = :p0"), {Company});
    gera("S-2190", QStringLiteral("00020;00010;"));
    ASSERT_EQ(comp.Eventos.NaoPeriodicos.S2190.Count(), 2);
    TEvtAdmPrelim &primeiro = comp.Eventos.NaoPeriodicos.S2190.Items(0).evtAdmPrelim;
    TEvtAdmPrelim &segundo = comp.Eventos.NaoPeriodicos.S2190.Items(1).evtAdmPrelim;
    EXPECT_EQ(segundo.infoRegPrelim().matricula, "00020");
    EXPECT_EQ(xmlDe(primeiro),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAdmPrelim/v_S_01_02_00\">"
                             "<evtAdmPrelim Id=\"")
                  + id(1)
                  + QStringLiteral("\"><ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi>"
                                   "<verProc>1.0</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc>"
                                   "<nrInsc>12345678</nrInsc></ideEmpregador><infoRegPrelim><cpfTrab>12345678909</cpfTrab>"
                                   "<dtNascto>1995-07-20</dtNascto><dtAdm>2024-03-04</dtAdm><matricula>000010-A</matricula>"
                                   "<codCateg>101</codCateg><natAtividade>2</natAtividade></infoRegPrelim>"
                                   "</evtAdmPrelim></eSocial>"));
    const kx::test::CertificadoTeste cert;
    kx::esocial::teste::usaCertificado(comp, cert);
    valida(primeiro, QStringLiteral("evtAdmPrelim"), schevtAdmPrelim, "S-2190");

    // The admission of the same bond names it the same way and the same
    // legal nature gives the rural activity.
    gera("S-2200", QStringLiteral("00010;"));
    EXPECT_EQ(admissao().vinculo().matricula, "000010-A");
    EXPECT_EQ(int(admissao().vinculo().infoRegimeTrab().infoCeletista().natAtividade), 2);
}

TEST_F(AdmissaoGeracao, S2205ComOsDadosAtuais)
{
    empregado(QStringLiteral("00012"), {{"CIVIL", QStringLiteral("Casada")}, {"GI", QStringLiteral("9")}});
    gera("S-2205", QStringLiteral("00012;"));
    ASSERT_EQ(comp.Eventos.NaoPeriodicos.S2205.Count(), 1);
    TEvtAltCadastral &e = comp.Eventos.NaoPeriodicos.S2205.Items(0).evtAltCadastral;
    EXPECT_EQ(e.dtAlteracao, QDate(2024, 3, 15));
    EXPECT_EQ(e.ideTrabalhador().cpfTrab, "12345678909");
    const QString xml = xmlDe(e);
    kx::esocial::teste::confereTrechos(xml, "S-2205",
                                       {"<dtAlteracao>2024-03-15</dtAlteracao>", "<nmTrab>Ana Paula de Souza</nmTrab>",
                                        "<estCiv>2</estCiv><grauInstr>09</grauInstr>",
                                        "<codMunic>3550308</codMunic>"},
                                       {"<dtNascto>"});
    const kx::test::CertificadoTeste cert;
    kx::esocial::teste::usaCertificado(comp, cert);
    valida(e, QStringLiteral("evtAltCadastral"), schevtAltCadastral, "S-2205");
}

TEST_F(AdmissaoGeracao, S2206DaUltimaAlteracaoSalarialDoMes)
{
    exec(QStringLiteral("update O_EMPRESA set NATUJ = '4124' where COD_EMP = :p0"), {Company});
    empregado(QStringLiteral("00012"), {{"CCTPS", QStringLiteral("000123")}});
    empregado(QStringLiteral("00013"), {{"TPJORNADA", QStringLiteral("9")}});
    empregado(QStringLiteral("00014"));
    const QVariantList linhas[] = {
        {"00012", QDate(2024, 3, 5), 2600.0, "PROMOCAO"},
        {"00012", QDate(2024, 3, 20), 2800.0, "REAJUSTE COLETIVO"},
        {"00012", QDate(2024, 4, 1), 9999.0, "DO MES SEGUINTE"},
        {"00013", QDate(2024, 3, 1), 0.0, "MUDANCA DE HORARIO"},
        {"00013", QDate(2024, 2, 29), 1.0, "DO MES ANTERIOR"},
        {"00014", QDate(2024, 3, 31), 3100.0, "ULTIMO DIA"},
    };
    for (const QVariantList &l : linhas)
        exec(QStringLiteral("insert into P_SBASE (COD_EMP, MAT, DATA, VALOR, DESCRICAO) values (:p0, :p1, :p2, :p3, :p4)"),
             {Company, l[0], l[1], l[2], l[3]});
    exec(QStringLiteral("update O_EMPRESA set CPF_CNPJ = '12.345.678/0003-57' where COD_EMP = :p0"), {Company});
    gera("S-2206", QStringLiteral("00012;00013;00014;"), QStringLiteral("12.345.678/0003-57"));
    ASSERT_EQ(comp.Eventos.NaoPeriodicos.S2206.Count(), 3);

    TEvtAltContratual &reajuste = comp.Eventos.NaoPeriodicos.S2206.Items(0).evtAltContratual;
    EXPECT_EQ(reajuste.ideVinculo().matricula, "000123");
    EXPECT_EQ(reajuste.altContratual().dtAlteracao, QDate(2024, 3, 20));
    EXPECT_EQ(reajuste.altContratual().dscAlt, "REAJUSTE COLETIVO");
    EXPECT_EQ(reajuste.altContratual().infoContrato().remuneracao().vrSalFx, 2800.0);
    const QString xml = xmlDe(reajuste);
    kx::esocial::teste::confereTrechos(
        xml, "S-2206",
        {"<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>000123</matricula></ideVinculo>",
         "<dtAlteracao>2024-03-20</dtAlteracao><dtEf>2024-03-15</dtEf><dscAlt>REAJUSTE COLETIVO</dscAlt>",
         "<natAtividade>1</natAtividade><dtBase>03</dtBase>", "<nmCargo>AUXILIAR ADMINISTRATIVO-0003</nmCargo>",
         "<vrSalFx>2800.00</vrSalFx>", "<tpJornada>2</tpJornada>"},
        {"<clauAssec>"});

    TEvtAltContratual &horario = comp.Eventos.NaoPeriodicos.S2206.Items(1).evtAltContratual;
    EXPECT_EQ(horario.ideVinculo().matricula, "00013");
    EXPECT_EQ(horario.altContratual().dtAlteracao, QDate(2024, 3, 1));
    EXPECT_EQ(horario.altContratual().infoContrato().remuneracao().vrSalFx, 2500.0) << "the register's salary";
    EXPECT_EQ(TpJornadaParaTexto(horario.altContratual().infoContrato().horContratual().tpJornada), "9");
    EXPECT_EQ(comp.Eventos.NaoPeriodicos.S2206.Items(2).evtAltContratual.altContratual().dtAlteracao,
              QDate(2024, 3, 31));
    const kx::test::CertificadoTeste cert;
    kx::esocial::teste::usaCertificado(comp, cert);
    valida(reajuste, QStringLiteral("evtAltContratual"), schevtAltContratual, "S-2206");
}
