#include "tests/data/dm_fixture.h"

namespace {

struct NumberingCase
{
    const char *label;
    const char *dataset;
    QStringList seeds; // statements run first; :p0 is the working company
    const char *column;
    QVariant expected;
};

void PrintTo(const NumberingCase &c, std::ostream *os)
{
    *os << c.label;
}

const QString OtherCompany = QStringLiteral("9");

std::vector<NumberingCase> numberingCases()
{
    const QString forn = QStringLiteral("insert into F_FORNECEDOR (COD_FORNECEDOR, RAZAO_SOCIAL, COD_EMP, "
                                        "COD_USUARIO, ESTADO) values (%1, 'X', %2, 1, 'ES')");
    const QString cli = QStringLiteral("insert into F_CLIENTE (COD_CLIENTE, RAZAO_SOCIAL, COD_EMP) values (%1, 'X', %2)");
    const QString bem = QStringLiteral("insert into F_ENTRADA_BEM (ID, COD_EMP, ORDEM) values (%1, %2, %3)");
    const QString horario = QStringLiteral("insert into P_HORARIO (LETRA) values ('%1')");
    const QString cap = QStringLiteral("insert into X_CAP (COD_CONTA, COD_EMP, ID_CAP, REDUZ) values ('%1', %2, %3, '%4')");
    return {
        {"first supplier", "FS_Fornecedor", {forn.arg(20).arg(OtherCompany)}, "COD_FORNECEDOR", 1},
        {"next supplier of the company", "FS_Fornecedor", {forn.arg(5).arg(":p0"), forn.arg(20).arg(OtherCompany)},
         "COD_FORNECEDOR", 6},
        {"first customer", "FS_Cliente", {}, "COD_CLIENTE", 1},
        {"customer 99999 skipped", "FS_Cliente", {cli.arg(99999).arg(":p0"), cli.arg(3).arg(":p0")}, "COD_CLIENTE", 4},
        {"only customer 99999", "FS_Cliente", {cli.arg(99999).arg(":p0")}, "COD_CLIENTE", 1},
        {"first partner", "OS_Socios", {}, "COD_SOCIO", 1},
        {"next partner", "OS_Socios", {QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO) values (:p0, 2)")},
         "COD_SOCIO", 3},
        {"first AIDF", "FS_Aidf",
         {QStringLiteral("insert into F_AIDF (COD_AIDF, COD_EMP) values (4, %1)").arg(OtherCompany)}, "COD_AIDF", 1},
        {"first eSocial lot", "PS_ENVIO_ESOCIAL", {}, "ID", 1},
        {"next health event", "PS_2220_Saude",
         {QStringLiteral("insert into P_2220_SAUDE (COD_EMP, MAT, ID) values (:p0, '00001', 2)")}, "ID", 3},
        {"code below 1 restarts at 1", "PS_ENVIO_ESOCIAL",
         {QStringLiteral("insert into P_ENVIO_ESOCIAL (COD_EMP, ID) values (:p0, -4)")}, "ID", 1},
        {"first asset order", "FS_Entrada_Bem", {bem.arg(1).arg(OtherCompany).arg(8)}, "ORDEM", 1},
        {"first asset code", "FS_Entrada_Bem", {}, "COD_BEM", QStringLiteral("00001")},
        {"asset order after 41", "FS_Entrada_Bem", {bem.arg(1).arg(":p0").arg(41)}, "ORDEM", 42},
        {"asset code after 41", "FS_Entrada_Bem", {bem.arg(1).arg(":p0").arg(41)}, "COD_BEM", QStringLiteral("00042")},
        {"first schedule", "PS_Horario", {}, "LETRA", QStringLiteral("0")},
        {"schedule after 9", "PS_Horario", {horario.arg(8), horario.arg(9)}, "LETRA", QStringLiteral("10")},
        {"schedule after 10 and 9", "PS_Horario", {horario.arg(9), horario.arg(10)}, "LETRA", QStringLiteral("11")},
        {"schedule after a letter", "PS_Horario", {horario.arg(9), horario.arg(QStringLiteral("A"))}, "LETRA",
         QStringLiteral(" ")},
        {"first cash account keeps no reduced code", "XS_CAP", {cap.arg("9").arg(OtherCompany).arg(1).arg("0007")},
         "REDUZ", QVariant()},
        {"next reduced code", "XS_CAP", {cap.arg("1").arg(":p0").arg(1).arg("0009")}, "REDUZ", QStringLiteral("0010")},
        {"payee replaces its generator value", "OS_Avulso",
         {QStringLiteral("insert into O_AVULSO (COD_AVULSO, RAZAO_SOCIAL) values (12, 'X')")}, "COD_AVULSO", 13},
        {"next user over all users", "OS_Usuario", {}, "COD_USUARIO", 4},
        {"next company over all companies", "OS_Empresas",
         {QStringLiteral("insert into O_EMPRESA (COD_EMP) values (%1)").arg(OtherCompany)}, "COD_EMP", 10},
        {"next report line", "OS_CriaRel", {}, "ORDEM", 1},
        {"next cash-flow line", "CS_DFC",
         {QStringLiteral("insert into C_DFC (ID, COD_EMP, ID_GRUPO) values (5, :p0, 1)"),
          QStringLiteral("insert into C_DFC (ID, COD_EMP, ID_GRUPO) values (50, %1, 1)").arg(OtherCompany)},
         "ID", 6},
        {"first government AIDF code", "TS_Aidf", {}, "COD_AIDF", 1},
    };
}

class DmNumbering : public DmTest, public ::testing::WithParamInterface<NumberingCase>
{
};

TEST_P(DmNumbering, NewRowGetsTheNextNumber)
{
    const NumberingCase &c = GetParam();
    openContext();
    for (const QString &seed : c.seeds)
        exec(seed, seed.contains(QStringLiteral(":p0")) ? QVariantList{Company} : QVariantList{});
    Dataset *ds = dm->dataset(QString::fromLatin1(c.dataset));
    ASSERT_NE(ds, nullptr);
    if (!ds->isOpen())
        ds->open();
    ds->append();
    ASSERT_EQ(ds->state(), Dataset::State::Insert);
    const QVariant got = ds->value(QString::fromLatin1(c.column));
    if (c.expected.isNull())
        EXPECT_TRUE(got.isNull()) << got.toString().toStdString();
    else
        EXPECT_EQ(got.toString(), c.expected.toString());
    ds->cancel();
}

INSTANTIATE_TEST_SUITE_P(Table, DmNumbering, ::testing::ValuesIn(numberingCases()),
                         [](const auto &info) {
                             QString name = QString::fromLatin1(info.param.label);
                             name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
                             return name.toStdString();
                         });

TEST_F(DmTest, FirstCompanyOfAnEmptyDatabaseIsOneAndTheNextTwo)
{
    dm->OS_Empresas->open();
    ASSERT_TRUE(dm->OS_Empresas->isEmpty());
    dm->OS_Empresas->append();
    EXPECT_EQ(dm->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt(), 1);
    dm->OS_Empresas->setValue(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("PRIMEIRA"));
    dm->OS_Empresas->post();
    dm->Tran_Main->commitRetaining();
    dm->OS_Empresas->append();
    EXPECT_EQ(dm->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt(), 2);
    dm->OS_Empresas->cancel();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_EMPRESA")).toInt(), 1);
}

struct StampCase
{
    const char *dataset;
    bool company;
    bool user;
    bool employee;
};

TEST_F(DmTest, NewRowsAreStampedWithCompanyUserAndEmployee)
{
    openContext();
    const StampCase cases[] = {
        {"PS_Ferias", true, true, true},      {"PS_Atribuicao", true, false, true},
        {"OS_Banco", false, true, false},     {"FS_Entrada_Produtos", true, false, false},
        {"FS_Entrada", true, true, false},    {"PS_2241_Peri", true, true, true},
        {"OS_Empresas", false, false, false}, {"OS_Piso", false, false, false},
    };
    dm->OS_Sind->open();
    for (const StampCase &c : cases) {
        SCOPED_TRACE(c.dataset);
        Dataset *ds = dm->dataset(QString::fromLatin1(c.dataset));
        if (!ds->isOpen())
            ds->open();
        ds->append();
        auto check = [ds](const char *column, bool stamped, const QVariant &expected) {
            Field *f = ds->findField(QString::fromLatin1(column));
            if (stamped) {
                ASSERT_NE(f, nullptr) << column;
                EXPECT_EQ(f->value().toString(), expected.toString()) << column;
            } else if (f && std::string(column) != "COD_EMP") {
                EXPECT_TRUE(f->isNull()) << column;
            }
        };
        check("COD_EMP", c.company, Company);
        check("COD_USUARIO", c.user, User);
        check("MAT", c.employee, Employee);
        ds->cancel();
    }
}

TEST_F(DmTest, ChildRowsTakeTheirParentsKey)
{
    openContext();
    exec(QStringLiteral("insert into C_PLANO (COD_EMP, GRAU, N_CONTA, ID_PLANO) values (:p0, 5, '1.1.01', 321)"),
         {Company});
    exec(QStringLiteral("insert into O_SERVICO (ID_SERVICO, COD_EMP) values (44, :p0)"), {Company});
    exec(QStringLiteral("insert into O_SERVICO_ITEM (ID, COD_EMP, ID_SERVICO, ITEM) values (1, :p0, 44, 2)"), {Company});
    exec(QStringLiteral("insert into O_SERVICO_ITEM (ID, COD_EMP, ID_SERVICO, ITEM) values (2, :p0, 45, 9)"), {Company});
    openOn(dm->CS_Plano, QStringLiteral("N_CONTA"), QStringLiteral("1.1.01"));
    openOn(dm->OS_Servico, QStringLiteral("ID_SERVICO"), 44);

    dm->CS_LANCA->open();
    dm->CS_LANCA->append();
    EXPECT_EQ(dm->CS_LANCA->value(QStringLiteral("ID_PLANO")).toInt(), 321);
    EXPECT_EQ(dm->CS_LANCA->value(QStringLiteral("COD_EMP")).toInt(), Company);
    EXPECT_EQ(dm->CS_LANCA->value(QStringLiteral("COD_USUARIO")).toInt(), User);
    dm->CS_LANCA->cancel();

    // Items are numbered within their service.
    dm->OS_Servico_Item->open();
    dm->OS_Servico_Item->append();
    EXPECT_EQ(dm->OS_Servico_Item->value(QStringLiteral("ID_SERVICO")).toInt(), 44);
    EXPECT_EQ(dm->OS_Servico_Item->value(QStringLiteral("ITEM")).toInt(), 3);
    dm->OS_Servico_Item->cancel();
}

TEST_F(DmTest, NewRowsGetTheirDefaults)
{
    openContext();
    const struct
    {
        Dataset *ds;
        std::vector<std::pair<const char *, const char *>> values;
    } cases[] = {
        {dm->OS_Empresas,
         {{"ATIVA", "S"}, {"RESUMO", "N"}, {"MCONDO", "N"}, {"MMEPES", "N"}, {"PORTE", "S"}, {"MISS", "N"},
          {"MICMS", "N"}, {"MIPI", "N"}, {"MPROD", "N"}, {"MCIAP", "N"}, {"MLPAD", "N"}, {"MCRED", "S"},
          {"MLOTE", "N"}, {"SINDICALIZADA", "N"}, {"MDVCONTA", "S"}, {"MDVREDUZ", "N"}, {"VENC_COND_MES", "N"},
          {"EMI_COND_DFM", "N"}, {"MJM_CONV_VAL", "N"}, {"ATU_LAN", "S"}, {"MARCA_CCUSTO", "N"}, {"BAL_COMP", "N"}}},
        {dm->OS_Variavel,
         {{"DESD_SAI_UF", "N"}, {"DESD_ENT_UF", "N"}, {"LAN_DOC", "N"}, {"ENVIA", "S"}, {"INSS_RES", "N"},
          {"MEDIA_PROP", "N"}}},
        {dm->FS_Cliente, {{"SPED", "N"}, {"ATIVO", "S"}, {"DESC_INSS", "N"}, {"DESC_TERC", "N"}, {"IMP_NOTA", "N"}}},
        {dm->FS_Fornecedor, {{"ATIVO", "S"}}},
        {dm->PS_Folha, {{"SINDICALIZADO", "N"}, {"MSIND", "N"}}},
        {dm->PS_Horario, {{"PERHORFLEXIVEL", "N"}, {"TPINTERV", "2"}}},
        {dm->PS_Ptrd,
         {{"INSS", "N"}, {"FGTS", "N"}, {"IR", "N"}, {"ACMHE", "N"}, {"SBAN", "N"}, {"SBSI", "N"}, {"SAL", "N"},
          {"RAIS", "N"}, {"RSR", "N"}, {"MOV", "S"}, {"FIXA", "S"}}},
        {dm->FS_Rap, {{"DEB", "0"}, {"CRED", "0"}, {"DEBITO_VOD1", "0"}, {"CREDITO_VED3", "0"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ds->name().toStdString());
        if (!c.ds->isOpen())
            c.ds->open();
        c.ds->append();
        for (const auto &[column, value] : c.values)
            EXPECT_EQ(c.ds->value(QString::fromLatin1(column)).toString().trimmed(), QString::fromLatin1(value))
                << column;
        c.ds->cancel();
    }
}

TEST_F(DmTest, AppendWithoutAWorkingCompanyFailsAndLeavesNothingPending)
{
    // No company open: stamping can't read it, so the append fails as a
    // database error and the dataset is back in browse state.
    dm->OS_Socios->open();
    EXPECT_THROW(dm->OS_Socios->append(), DbError);
    EXPECT_EQ(dm->OS_Socios->state(), Dataset::State::Browse);
    EXPECT_TRUE(dm->OS_Socios->isEmpty());
}

} // namespace
