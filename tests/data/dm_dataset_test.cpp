#include "tests/data/dm_fixture.h"

namespace {

TEST_F(DmTest, EveryDatasetIsDeclaredOnItsTable)
{
    EXPECT_EQ(dm->datasets().size(), 143);
    struct
    {
        Dataset *ds;
        const char *table;
        QStringList keys;
        const char *generatorColumn;
        const char *generator;
    } cases[] = {
        {dm->CS_LANCA, "C_LANCAMENTOS", {"ID"}, "ID", "GEN_C_LANCA"},
        {dm->CS_LANCAR, "C_LANCAMENTOS", {"ID"}, "", ""},
        {dm->OS_Empresas, "O_EMPRESA", {"COD_EMP"}, "", ""},
        {dm->XS_CAP, "X_CAP", {"COD_CONTA", "COD_EMP"}, "ID_CAP", "GEN_X_CAP"},
        {dm->PS_Evento_Esocial, "P_EVENTO_ESOCIAL",
         {"COD_EMP", "TIPO_EVENTO", "DATA_EVENTO", "HORA_EVENTO", "PROTOCOLO"}, "", ""},
        {dm->TS_Ocorr, "T_OCOR", {"COD_OCOR"}, "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ds->name().toStdString());
        EXPECT_EQ(c.ds->tableName(), QString::fromLatin1(c.table));
        EXPECT_EQ(c.ds->keyFields(), c.keys);
        EXPECT_EQ(c.ds->generatorField(), QString::fromLatin1(c.generatorColumn));
        EXPECT_EQ(c.ds->generatorName(), QString::fromLatin1(c.generator));
        EXPECT_EQ(c.ds->selectSql(), QStringLiteral("select * from ") + QString::fromLatin1(c.table));
    }
    EXPECT_EQ(dm->TD_Cane.DataSet, dm->TS_Cnae);
    EXPECT_EQ(dm->CD_LancaR.DataSet, dm->CS_LANCAR);
    EXPECT_EQ(dm->OD_Servico_item.name, QStringLiteral("OD_Servico_item"));

    int generators = 0;
    for (Dataset *ds : dm->datasets())
        generators += ds->generatorField().isEmpty() ? 0 : 1;
    EXPECT_EQ(generators, 28);
}

TEST_F(DmTest, EveryDatasetOpensOnTheInstalledDatabase)
{
    for (Dataset *ds : dm->datasets()) {
        SCOPED_TRACE(ds->name().toStdString());
        EXPECT_NO_THROW(ds->open());
        EXPECT_TRUE(ds->isOpen());
        ds->close();
    }
}

TEST_F(DmTest, GeneratorValueComesBeforeTheAfterInsertHandlerAndACancelLeavesAGap)
{
    openContext();
    exec(QStringLiteral("insert into C_PLANO (COD_EMP, GRAU, N_CONTA, ID_PLANO) values (:p0, 5, '1.1.01', 1)"),
         {Company});
    openOn(dm->CS_Plano, QStringLiteral("N_CONTA"), QStringLiteral("1.1.01"));
    dm->CS_LANCA->open();

    QVariant idSeenByHandler;
    const Dataset::Handler handler = dm->CS_LANCA->afterInsert;
    dm->CS_LANCA->afterInsert = [&](Dataset &d) {
        idSeenByHandler = d.value(QStringLiteral("ID"));
        handler(d);
    };

    dm->CS_LANCA->append();
    const int first = dm->CS_LANCA->value(QStringLiteral("ID")).toInt();
    EXPECT_FALSE(idSeenByHandler.isNull());
    EXPECT_EQ(idSeenByHandler.toInt(), first);
    dm->CS_LANCA->cancel();

    dm->CS_LANCA->append();
    const int second = dm->CS_LANCA->value(QStringLiteral("ID")).toInt();
    EXPECT_EQ(second, first + 1);
    dm->CS_LANCA->setValue(QStringLiteral("DATAL"), QDate(2024, 3, 1));
    dm->CS_LANCA->setValue(QStringLiteral("N_CONTA"), QStringLiteral("1.1.01"));
    dm->CS_LANCA->setValue(QStringLiteral("N_LANCE"), 1);
    dm->CS_LANCA->post();
    dm->Tran_Main->commitRetaining();

    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS where ID = :p0"), {first}).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS where ID = :p0"), {second}).toInt(), 1);
}

TEST_F(DmTest, CommitRetainingAfterAPostKeepsOtherDatasetsRows)
{
    openContext();
    for (int i = 1; i <= 60; ++i)
        exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, NOME_SOCIO) values (:p0, :p1, 'S')"),
             {Company, i});
    dm->OS_Socios->open();
    ASSERT_FALSE(dm->OS_Socios->isEmpty());

    dm->FS_Fornecedor->open();
    dm->FS_Fornecedor->append();
    dm->FS_Fornecedor->setValue(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("FORNECEDOR"));
    dm->FS_Fornecedor->setValue(QStringLiteral("ESTADO"), QStringLiteral("ES"));
    dm->FS_Fornecedor->post();
    dm->Tran_Main->commitRetaining();

    EXPECT_TRUE(dm->OS_Socios->isOpen());
    EXPECT_EQ(dm->OS_Socios->recordCount(), 60);
    dm->OS_Socios->last();
    EXPECT_EQ(dm->OS_Socios->value(QStringLiteral("COD_SOCIO")).toInt(), 60);
    EXPECT_TRUE(dm->FS_Fornecedor->isOpen());
    EXPECT_EQ(dm->FS_Fornecedor->value(QStringLiteral("COD_FORNECEDOR")).toInt(), 1);
}

TEST_F(DmTest, LookupFieldsShowTheLookedUpRow)
{
    openContext();
    exec(QStringLiteral("insert into P_PTRD (CODCH, DESCRICAO) values ('101', 'SALARIO')"));
    exec(QStringLiteral("insert into P_PROVENTOS (COD_EMP, MAT, CODCH, COD_ID, DATAP) "
                        "values (:p0, :p1, '101', 1, '2024-02-15')"),
         {Company, Employee});
    dm->PS_Prov->open();
    // Empty while the looked-up dataset is closed.
    EXPECT_TRUE(dm->PS_Prov->value(QStringLiteral("descricao")).isNull());
    dm->PS_Ptrd->open();
    EXPECT_EQ(dm->PS_Prov->value(QStringLiteral("descricao")).toString().trimmed(), QStringLiteral("SALARIO"));

    // A lookup through another dataset's lookup: the bank name of the
    // receivable's account.
    exec(QStringLiteral("insert into O_BANCO (COD_BANCO, NOMEBANCO) values ('001', 'BANCO DO BRASIL')"));
    exec(QStringLiteral("insert into X_CON (COD_BANCO, COD_EMP, NUM_CONTA, NUM_AGENCIA) values ('001', :p0, '12345', '0001')"),
         {Company});
    exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, VALOR, NUM_CONTA) values (1, :p0, 10, '12345')"), {Company});
    dm->XS_CPR->open();
    EXPECT_TRUE(dm->XS_CPR->value(QStringLiteral("banco")).isNull());
    dm->OS_Banco->open();
    dm->XS_CON->open();
    EXPECT_EQ(dm->XS_CPR->value(QStringLiteral("banco")).toString().trimmed(), QStringLiteral("BANCO DO BRASIL"));
}

TEST_F(DmTest, TheDataModuleIsTheProgramsOneInstance)
{
    EXPECT_EQ(DM, dm.get());
    dm.reset();
    EXPECT_EQ(DM, nullptr);
}

} // namespace

namespace {

TEST_F(DmTest, ColumnsFilledElsewhereAreNeverWritten)
{
    openContext();
    exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, VALOR, RAZAO_SOCIAL) values (1, :p0, 10, 'CLIENTE')"),
         {Company});
    dm->XS_CPR->afterOpen = [](Dataset &) {}; // a module's own handler changes nothing
    const struct
    {
        Dataset *ds;
        QStringList readOnly;
        const char *writable;
    } cases[] = {
        {dm->XS_CPR, {"CPF_CNPJ", "RAZAO_SOCIAL", "CEP"}, "VALOR"},
        {dm->CS_LANCA, {"TITULO"}, "N_DOC"},
        {dm->CS_LANCAR, {"TITULO", "N_DOC"}, "HISTORICO"},
        {dm->TS_AL_SN, {"PD"}, "RS"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ds->name().toStdString());
        c.ds->open();
        for (const QString &column : c.readOnly)
            EXPECT_TRUE(c.ds->field(column)->isReadOnly()) << column.toStdString();
        EXPECT_FALSE(c.ds->field(QString::fromLatin1(c.writable))->isReadOnly());
    }

    // Another routine changes the name meanwhile; an edit through the
    // dataset keeps that change.
    exec(QStringLiteral("update X_CPR set RAZAO_SOCIAL = 'NOVO NOME' where ID_CPR = 1"));
    dm->XS_CPR->edit();
    dm->XS_CPR->setValue(QStringLiteral("VALOR"), 20.0);
    EXPECT_THROW(dm->XS_CPR->setValue(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("X")), DbError);
    dm->XS_CPR->post();
    dm->Tran_Main->commitRetaining();
    EXPECT_EQ(scalar(QStringLiteral("select RAZAO_SOCIAL from X_CPR where ID_CPR = 1")).toString(),
              QStringLiteral("NOVO NOME"));
    EXPECT_EQ(scalar(QStringLiteral("select VALOR from X_CPR where ID_CPR = 1")).toDouble(), 20.0);
}

TEST_F(DmTest, ReconnectingLeavesEveryDatasetClosed)
{
    openContext();
    dm->PS_Folha->open();
    TestDatabase other(TestDatabase::Template::Installed, false);
    dm->DB_Main->close();
    dm->DB_Main->setDatabaseName(other.path());
    dm->DB_Main->open();
    for (Dataset *ds : dm->datasets())
        EXPECT_FALSE(ds->isOpen()) << ds->name().toStdString();
    // The datasets work on the new database once a module opens them.
    dm->XS_CPR->open();
    EXPECT_TRUE(dm->XS_CPR->isEmpty());
    EXPECT_NE(dm->XS_CPR->findField(QStringLiteral("multa")), nullptr);
}

} // namespace

namespace {

// Every column of the widest table filled to its size: the save and the
// deletion, which compares every column with what was read, still go through.
TEST_F(DmTest, TheWidestRowIsSavedChangedAndDeletedWhole)
{
    openContext();
    Dataset *acm = dm->OS_Acm;
    acm->open();
    acm->append();
    acm->setValue(QStringLiteral("DATAA"), QDate(2024, 2, 15));
    int texts = 0;
    for (int i = 0; i < acm->fieldCount(); ++i) {
        Field *f = acm->fieldAt(i);
        if (f->dataType() == FieldType::String && !f->isReadOnly() && f->isNull()) {
            f->setValue(QString(f->size(), QChar(0xC1))); // Á: one byte stored, two sent
            ++texts;
        }
    }
    EXPECT_GE(texts, 30);
    acm->setValue(QStringLiteral("FOLHA"), 1234.56);
    acm->post();
    dm->Tran_Main->commitRetaining();

    acm->edit();
    acm->setValue(QStringLiteral("FOLHA"), 2000.0);
    acm->post();
    dm->Tran_Main->commitRetaining();
    EXPECT_EQ(scalar(QStringLiteral("select FOLHA from O_ACM_MES where COD_EMP = :p0"), {Company}).toDouble(), 2000.0);

    acm->remove();
    dm->Tran_Main->commitRetaining();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_ACM_MES")).toInt(), 0);
}

} // namespace

TEST_F(DmTest, GridsShowItemNumbersWholeAndAmountsWithCents)
{
    exec(QStringLiteral("insert into F_ENTRADA_PRODUTOS (ID, COD_EMP, ITEM, QTD, VALOR, AL_ICMS) "
                        "values (1, :p0, 3, 2.5, 250, 0.0165)"),
         {Company});
    exec(QStringLiteral("insert into F_SAIDA_PRODUTOS (ID, COD_EMP, ITEM, QTD, VALOR) values (1, :p0, 12, 1, 1234.5)"),
         {Company});
    const struct
    {
        Dataset *dataset;
        const char *column;
        const char *shown;
    } cases[] = {
        {dm->FS_Entrada_Produtos, "ITEM", "3"},      {dm->FS_Entrada_Produtos, "QTD", "2,50"},
        {dm->FS_Entrada_Produtos, "VALOR", "250,00"}, {dm->FS_Entrada_Produtos, "AL_ICMS", "0,0165"},
        {dm->FS_Saida_Produtos, "ITEM", "12"},       {dm->FS_Saida_Produtos, "VALOR", "1.234,50"},
    };
    for (int pass = 0; pass < 2; ++pass) { // the pictures outlive a re-query
        for (const auto &c : cases) {
            SCOPED_TRACE(c.column);
            c.dataset->close();
            c.dataset->open();
            EXPECT_EQ(c.dataset->displayTextAt(0, c.dataset->field(QLatin1String(c.column))->index()),
                      QLatin1String(c.shown));
        }
    }
}
