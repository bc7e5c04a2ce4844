#include "data/UDados.h"

#include "common/KordexIni.h"
#include "common/TextRoutines.h"
#include "data/CalcFields.h"
#include "data/DeletionLog.h"
#include "platform/db/Database.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"

#include <utility>
#include <QDir>

TDM *DM = nullptr;

namespace {
// The module whose parameters row the printer setting is read from: the
// setting goes with it, even when DM was pointed elsewhere meanwhile.
const TDM *printerSettingOwner = nullptr;
} // namespace

namespace {

enum Stamp { NoStamp = 0, Company = 1, User = 2, Employee = 4 };

// The number the insert handler gave a new row's numbered key.
const char *const DrawnNumber = "kxDrawnNumber";

const QString StoredLocation = QStringLiteral("localhost:c:\\Vorlament\\KORDEX\\kordex.gdb");

QStringList names(const char *list)
{
    return QString::fromLatin1(list).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

} // namespace

// What the after-insert handler of one dataset does: stamp the row, copy
// columns of a parent row, number a column as the greatest value plus one,
// fill defaults, and anything particular to the table.
struct TDM::InsertRule
{
    Dataset *TDM::*dataset = nullptr;
    int stamps = NoStamp;
    Dataset *TDM::*parent = nullptr;
    const char *copied = ""; // columns taken from the parent's current row
    const char *numbered = "";
    bool perCompany = false;
    std::vector<std::pair<const char *, QVariant>> defaults;
    void (TDM::*special)(Dataset &) = nullptr;
};

TDM::TDM(QObject *parent)
    : QObject(parent)
{
    DB_Main = new Database(this);
    DB_Main->setObjectName(QStringLiteral("DB_Main"));
    Tran_Main = new Transaction(DB_Main, this);
    Tran_Main->setObjectName(QStringLiteral("Tran_Main"));
    Tran_Main->setParams({QStringLiteral("read_committed"), QStringLiteral("rec_version"), QStringLiteral("nowait")});
    Tran_Main->setDefaultAction(Transaction::Action::CommitRetaining);
    DB_Main->setDefaultTransaction(Tran_Main);

    // The connection stays closed until the start-up has read the configured
    // location; the account comes from kordex.ini.
    const kx::KordexIni ini;
    DB_Main->setDatabaseName(StoredLocation);
    DB_Main->setParams({QStringLiteral("user_name=") + ini.databaseUser(), QStringLiteral("password=") + ini.databasePassword()});

    Q = new Query(DB_Main, Tran_Main);
    DQ.name = QStringLiteral("DQ");
    IBS_Main = new Query(DB_Main, Tran_Main);

    setUpDatasets();
    setUpHandlers();

    if (!DM) {
        DM = this;
        // Whether printers take accents is the parameters row's, read as each
        // text is printed so that a saved change counts at once.
        printerSettingOwner = this;
        setPrinterSettingProvider([this] {
            const Dataset *v = OS_Variavel;
            return v->isOpen() && v->hasCurrentRow() ? v->value(QStringLiteral("RDI")).toInt() : 0;
        });
    }
}

TDM::~TDM()
{
    if (DM == this)
        DM = nullptr;
    if (printerSettingOwner == this) {
        printerSettingOwner = nullptr;
        setPrinterSettingProvider({});
    }
    // Datasets and queries go before the connection they are bound to.
    for (Dataset *ds : std::as_const(m_datasets))
        delete ds;
    m_datasets.clear();
    delete Q;
    delete IBS_Main;
    try {
        if (DB_Main->isOpen())
            DB_Main->close();
    } catch (const DbError &) {
        // The program is ending; a connection already lost has nothing to keep.
    }
}

void TDM::setUpDatasets()
{
    auto declare = [this](Dataset *&member, DataSource &source, const char *name, const char *sourceName,
                          const char *table, const char *keys, const char *generatorColumn,
                          const char *generator) {
        member = new Dataset(DB_Main, Tran_Main, QString::fromLatin1(name));
        member->setSelectSql(QStringLiteral("select * from ") + QLatin1String(table));
        member->setTableName(QString::fromLatin1(table));
        member->setKeyFields(names(keys));
        if (*generatorColumn)
            member->setGeneratorField(QString::fromLatin1(generatorColumn), QString::fromLatin1(generator));
        source.name = QString::fromLatin1(sourceName);
        source.DataSet = member;
        m_datasets.append(member);
        m_byName.insert(member->name(), member);
    };
#define KORDEX_DM_DECLARE(dataset, source, table, keys, generatorColumn, generator, readOnly) \
    declare(dataset, source, #dataset, #source, table, keys, generatorColumn, generator);
    KORDEX_DM_DATASETS(KORDEX_DM_DECLARE)
#undef KORDEX_DM_DECLARE

    // Columns read but never written: other routines fill them, and writing
    // back what the dataset read could undo their work. Marked on every open,
    // as a dataset without declared fields builds its fields then; a signal,
    // so that a module's own after-open handler does not replace it.
    auto readOnlyColumns = [this](Dataset *ds, const char *columns) {
        const QStringList list = names(columns);
        if (list.isEmpty())
            return;
        connect(ds, &Dataset::opened, this, [ds, list] {
            for (const QString &column : list)
                if (Field *f = ds->findField(column))
                    f->setReadOnly(true);
        });
    };
#define KORDEX_DM_READONLY(dataset, source, table, keys, generatorColumn, generator, readOnly) \
    readOnlyColumns(dataset, readOnly);
    KORDEX_DM_DATASETS(KORDEX_DM_READONLY)
#undef KORDEX_DM_READONLY

    connect(DB_Main, &Database::opened, this, &TDM::declareFields);
}

// A dataset with lookup or calculated fields holds declared fields only, so
// its columns are declared too, from the table, the first time the
// connection opens (the datasets are all closed then).
void TDM::declareFields()
{
    if (m_fieldsDeclared)
        return;
    struct Calc
    {
        Dataset *dataset;
        const char *name;
        FieldType type;
        int size;
        const char *format;
    };
    const std::vector<Calc> calculated = {
        {XS_CPR, "valor_rec", FieldType::Double, 0, "###,###,###0.00"},
        {XS_CPR, "valor_pag", FieldType::Double, 0, "###,###,###0.00"},
        {XS_CPR, "dmora", FieldType::Double, 0, "###,###,###0.00"},
        {XS_CPR, "Juros", FieldType::Double, 0, "###,###,###0.00"},
        {XS_CPR, "multa", FieldType::Double, 0, "###,###,###0.00"},
        {XS_CPR, "mora", FieldType::Double, 0, "###,###,###0.00"},
        {XS_CPR, "pare", FieldType::String, 10, ""},
        {PS_Ferias, "dias_periodo", FieldType::Integer, 0, ""},
        {PS_Ferias, "dias_gozo", FieldType::Integer, 0, ""},
        {OS_Cert, "Dias", FieldType::Integer, 0, ""},
        {PS_2220_Saude, "TExame", FieldType::String, 100, ""},
        {PS_Evento_Esocial, "operacaoS", FieldType::String, 20, ""},
    };

    // Item numbers are held in floating point; a grid shows them whole.
    struct Picture
    {
        Dataset *dataset;
        const char *name;
        const char *format;
    };
    const std::vector<Picture> pictures = {
        {FS_Entrada_Produtos, "ITEM", "0"},
        {FS_Saida_Produtos, "ITEM", "0"},
    };

    QList<Dataset *> withExtras;
    for (const Picture &p : pictures)
        withExtras << p.dataset;
    for (const kx::data::LookupDecl &l : kx::data::lookupFields())
        withExtras << dataset(QString::fromLatin1(l.dataset));
    for (const Calc &c : calculated)
        withExtras << c.dataset;
    for (Dataset *ds : std::as_const(m_datasets)) {
        if (!withExtras.contains(ds))
            continue;
        const QStringList columns = DB_Main->tableColumns(ds->tableName());
        for (const QString &column : columns)
            if (!ds->findField(column))
                ds->addField(column, FieldType::Unknown);
    }
    for (const kx::data::LookupDecl &l : kx::data::lookupFields()) {
        Dataset *ds = dataset(QString::fromLatin1(l.dataset));
        if (!ds->findField(QString::fromLatin1(l.field)))
            ds->addLookupField(QString::fromLatin1(l.field), dataset(QString::fromLatin1(l.lookupDataset)),
                             QString::fromLatin1(l.key), QString::fromLatin1(l.lookupKey),
                             QString::fromLatin1(l.resultField), FieldType::Unknown);
    }
    for (const Calc &c : calculated) {
        if (c.dataset->findField(QString::fromLatin1(c.name)))
            continue;
        Field *f = c.dataset->addCalculatedField(QString::fromLatin1(c.name), c.type, c.size);
        f->setDisplayFormat(QString::fromLatin1(c.format));
    }
    for (const Picture &p : pictures)
        p.dataset->field(QString::fromLatin1(p.name))->setDisplayFormat(QString::fromLatin1(p.format));
    m_fieldsDeclared = true;
}

const std::vector<TDM::InsertRule> &TDM::insertRules()
{
    const QVariant S = QStringLiteral("S");
    const QVariant N = QStringLiteral("N");
    const QVariant zero = 0.0;
    static const std::vector<InsertRule> rules = {
        {.dataset = &TDM::MS_Apartamento, .stamps = User | Company},
        {.dataset = &TDM::MS_Orcamento, .stamps = User | Company},
        {.dataset = &TDM::MS_Orca_Mes, .stamps = User | Company},
        {.dataset = &TDM::MS_Gas_Mes, .stamps = User | Company},
        {.dataset = &TDM::MS_FracaoIdeal, .stamps = Company},
        {.dataset = &TDM::MS_Rateio, .stamps = Company},

        {.dataset = &TDM::CS_Plano, .stamps = User | Company},
        {.dataset = &TDM::CS_Historico, .stamps = User | Company},
        {.dataset = &TDM::CS_Planol, .stamps = User | Company},
        {.dataset = &TDM::CS_Lancal, .stamps = User | Company},
        {.dataset = &TDM::CS_PlanoAux, .stamps = Company, .parent = &TDM::CS_Plano, .copied = "ID_PLANO"},
        {.dataset = &TDM::CS_LANCA, .stamps = User | Company, .parent = &TDM::CS_Plano, .copied = "ID_PLANO"},
        {.dataset = &TDM::CS_LANCAR, .stamps = User | Company, .parent = &TDM::CS_Plano, .copied = "ID_PLANO"},
        {.dataset = &TDM::CS_DR_Itens, .stamps = Company | User},
        {.dataset = &TDM::CS_DR_Contas, .stamps = Company | User, .parent = &TDM::CS_DR_Itens, .copied = "CODEM"},
        {.dataset = &TDM::CS_Historico_Codch, .stamps = User | Company, .parent = &TDM::CS_Historico,
         .copied = "COD_HIST,COD_LOTE"},
        {.dataset = &TDM::CS_Historico_Cfop, .stamps = User | Company, .parent = &TDM::CS_Historico,
         .copied = "COD_HIST,COD_LOTE"},
        {.dataset = &TDM::CS_MAPADEP, .stamps = Company},
        {.dataset = &TDM::CS_Conc, .stamps = Company},
        {.dataset = &TDM::CS_DFC, .stamps = Company, .numbered = "ID", .perCompany = true},

        {.dataset = &TDM::FS_Entrada, .stamps = User | Company},
        {.dataset = &TDM::FS_Entrada_Sitr, .stamps = User | Company},
        {.dataset = &TDM::FS_Entrada_Dupl, .stamps = User | Company},
        {.dataset = &TDM::FS_Saida, .stamps = User | Company},
        {.dataset = &TDM::FS_Saida_Sitr, .stamps = User | Company},
        {.dataset = &TDM::FS_Saida_Fatu, .stamps = User | Company},
        {.dataset = &TDM::FS_Produto, .stamps = User | Company},
        {.dataset = &TDM::FS_Inventario, .stamps = User | Company},
        {.dataset = &TDM::FS_Entrada_Produtos, .stamps = Company},
        {.dataset = &TDM::FS_Saida_Produtos, .stamps = Company},
        {.dataset = &TDM::FS_Aidf, .stamps = User | Company, .numbered = "COD_AIDF", .perCompany = true},
        {.dataset = &TDM::FS_Natu, .stamps = Company, .numbered = "COD_NATU", .perCompany = true},
        {.dataset = &TDM::FS_Fornecedor, .stamps = User | Company, .numbered = "COD_FORNECEDOR",
         .perCompany = true, .defaults = {{"ATIVO", S}}},
        {.dataset = &TDM::FS_Cliente, .stamps = User | Company,
         .defaults = {{"SPED", N}, {"ATIVO", S}, {"DESC_INSS", N}, {"DESC_TERC", N}, {"IMP_NOTA", N}},
         .special = &TDM::numberCustomer},
        {.dataset = &TDM::FS_Entrada_Bem, .stamps = User | Company, .special = &TDM::numberAsset},
        {.dataset = &TDM::FS_Rap, .stamps = User | Company,
         .defaults = {{"DEB", zero}, {"CRED", zero}, {"DEBITO_VOD1", zero}, {"DEBITO_VOD2", zero},
                      {"DEBITO_VOD3", zero}, {"DEBITO_VEC1", zero}, {"DEBITO_VEC2", zero}, {"DEBITO_VEC3", zero},
                      {"CREDITO_VOC1", zero}, {"CREDITO_VOC2", zero}, {"CREDITO_VOC3", zero},
                      {"CREDITO_VED1", zero}, {"CREDITO_VED2", zero}, {"CREDITO_VED3", zero}}},

        {.dataset = &TDM::OS_Empresas, .numbered = "COD_EMP",
         .defaults = {{"ATIVA", S}, {"RESUMO", N}, {"MCONDO", N}, {"MMEPES", N}, {"PORTE", S}, {"MISS", N},
                      {"MICMS", N}, {"MIPI", N}, {"MPROD", N}, {"MCIAP", N}, {"MLPAD", N}, {"MCRED", S},
                      {"MLOTE", N}, {"SINDICALIZADA", N}, {"MDVCONTA", S}, {"MDVREDUZ", N},
                      {"VENC_COND_MES", N}, {"EMI_COND_DFM", N}, {"MJM_CONV_VAL", N}, {"ATU_LAN", S},
                      {"MARCA_CCUSTO", N}, {"BAL_COMP", N}}},
        {.dataset = &TDM::OS_Socios, .stamps = Company, .numbered = "COD_SOCIO", .perCompany = true},
        {.dataset = &TDM::OS_Usuario, .numbered = "COD_USUARIO"},
        {.dataset = &TDM::OS_Variavel,
         .defaults = {{"DESD_SAI_UF", N}, {"DESD_ENT_UF", N}, {"LAN_DOC", N}, {"ENVIA", S}, {"INSS_RES", N},
                      {"MEDIA_PROP", N}}},
        {.dataset = &TDM::OS_Acm, .stamps = User | Company},
        {.dataset = &TDM::OS_Servico, .stamps = User | Company},
        {.dataset = &TDM::OS_Servico_Fatu, .stamps = User | Company},
        {.dataset = &TDM::OS_Ccusto, .stamps = User | Company},
        {.dataset = &TDM::OS_Servico_Item, .stamps = Company, .parent = &TDM::OS_Servico, .copied = "ID_SERVICO",
         .special = &TDM::numberServiceItem},
        {.dataset = &TDM::OS_Cert, .stamps = Company},
        {.dataset = &TDM::OS_Lotacao, .stamps = Company},
        {.dataset = &TDM::OS_Banco, .stamps = User},
        {.dataset = &TDM::OS_Sind, .stamps = User},
        {.dataset = &TDM::OS_Piso, .parent = &TDM::OS_Sind, .copied = "CDSIND"},
        // Replaces the generator value drawn when the row was created.
        {.dataset = &TDM::OS_Avulso, .numbered = "COD_AVULSO"},
        {.dataset = &TDM::OS_CriaRel, .numbered = "ORDEM"},
        {.dataset = &TDM::OS_Pendencias, .numbered = "COD_PEN"},

        {.dataset = &TDM::PS_Folha, .stamps = User | Company, .defaults = {{"SINDICALIZADO", N}, {"MSIND", N}}},
        {.dataset = &TDM::PS_Ferias, .stamps = User | Company | Employee},
        {.dataset = &TDM::PS_Afast, .stamps = User | Company | Employee},
        {.dataset = &TDM::PS_SBASE, .stamps = User | Company | Employee},
        {.dataset = &TDM::PS_Eventos, .stamps = User | Company | Employee},
        {.dataset = &TDM::PS_Depe, .stamps = User | Company},
        {.dataset = &TDM::PS_Mov, .stamps = User | Company},
        {.dataset = &TDM::PS_Prov, .stamps = User | Company},
        {.dataset = &TDM::PS_Tomador, .stamps = User | Company},
        {.dataset = &TDM::PS_Atribuicao, .stamps = Company | Employee},
        {.dataset = &TDM::PS_Exposicao, .stamps = Company | Employee},
        {.dataset = &TDM::PS_Exames, .stamps = Company | Employee},
        {.dataset = &TDM::PS_Escala, .stamps = Company},
        {.dataset = &TDM::PS_RespAmb, .stamps = Company},
        {.dataset = &TDM::PS_RespBio, .stamps = Company},
        {.dataset = &TDM::PS_Evento_Esocial, .stamps = Company},
        {.dataset = &TDM::PS_2210_Acidente, .stamps = User | Company | Employee, .numbered = "ID", .perCompany = true},
        {.dataset = &TDM::PS_2220_Saude, .stamps = User | Company | Employee, .numbered = "ID", .perCompany = true},
        {.dataset = &TDM::PS_2230_Afastamento, .stamps = User | Company | Employee, .numbered = "ID",
         .perCompany = true},
        {.dataset = &TDM::PS_2240_Agnocivo, .stamps = User | Company | Employee, .numbered = "ID", .perCompany = true},
        {.dataset = &TDM::PS_2241_Peri, .stamps = User | Company | Employee, .numbered = "ID", .perCompany = true},
        {.dataset = &TDM::PS_ENVIO_ESOCIAL, .stamps = User | Company, .numbered = "ID", .perCompany = true},
        {.dataset = &TDM::PS_Ptrd, .stamps = User,
         .defaults = {{"INSS", N}, {"FGTS", N}, {"IR", N}, {"ACMHE", N}, {"SBAN", N}, {"SBSI", N}, {"SAL", N},
                      {"RAIS", N}, {"RSR", N}, {"MOV", S}, {"FIXA", S}}},
        {.dataset = &TDM::PS_Horario, .defaults = {{"PERHORFLEXIVEL", N}, {"TPINTERV", QStringLiteral("2")}},
         .special = &TDM::numberSchedule},

        {.dataset = &TDM::XS_CAP, .stamps = Company | User, .special = &TDM::numberCashAccount},
        {.dataset = &TDM::XS_CHI, .stamps = Company | User},
        {.dataset = &TDM::XS_CON, .stamps = Company | User},
        {.dataset = &TDM::XS_CHI_Cfop, .stamps = User | Company, .parent = &TDM::XS_CHI,
         .copied = "COD_HIST,COD_LOTE"},
        {.dataset = &TDM::XS_CAX, .stamps = Company, .parent = &TDM::XS_CAP, .copied = "ID_CAP"},
        {.dataset = &TDM::XS_CPR, .stamps = Company | User, .parent = &TDM::XS_CAP, .copied = "ID_CAP"},
        {.dataset = &TDM::TS_Aidf, .numbered = "COD_AIDF"},
    };
    return rules;
}

void TDM::setUpHandlers()
{
    for (const InsertRule &rule : insertRules()) {
        Dataset *ds = this->*rule.dataset;
        ds->afterInsert = [this, &rule](Dataset &d) { applyInsertRule(rule, d); };
        // A key numbered as the greatest plus one is drawn again as the row
        // is written, unless the user typed another: a second desk may have
        // taken the number since the row was opened. The key refuses what
        // would still collide.
        const QString numbered = QString::fromLatin1(rule.numbered);
        if (!numbered.isEmpty() && ds->keyFields().contains(numbered, Qt::CaseInsensitive))
            ds->beforePost = [this, &rule, numbered](Dataset &d) {
                if (d.state() == Dataset::State::Insert && d.value(numbered) == d.property(DrawnNumber)) {
                    d.setValue(numbered, nextNumber(numbered, d.tableName(), rule.perCompany));
                    // a save refused (a number still held at another desk) draws again
                    d.setProperty(DrawnNumber, d.value(numbered));
                }
            };
    }

    // As for the numbered keys above: another desk may have taken the code.
    FS_Cliente->beforePost = [this](Dataset &d) {
        if (d.state() == Dataset::State::Insert && d.value(QStringLiteral("COD_CLIENTE")) == d.property(DrawnNumber))
            numberCustomer(d);
    };
    PS_Horario->beforePost = [this](Dataset &d) {
        if (d.state() == Dataset::State::Insert && d.value(QStringLiteral("LETRA")) == d.property(DrawnNumber))
            numberSchedule(d);
    };

    XS_CPR->onCalcFields = [this](Dataset &d) { calcCpr(d); };
    PS_Ferias->onCalcFields = [](Dataset &d) {
        d.setValue(QStringLiteral("dias_periodo"),
                   kx::data::daysBetweenInclusive(d.value(QStringLiteral("PFI")), d.value(QStringLiteral("PFF"))));
        d.setValue(QStringLiteral("dias_gozo"),
                   kx::data::daysBetweenInclusive(d.value(QStringLiteral("DFI")), d.value(QStringLiteral("DFF"))));
    };
    OS_Cert->onCalcFields = [](Dataset &d) {
        d.setValue(QStringLiteral("Dias"), kx::data::daysUntil(d.value(QStringLiteral("DATAV")), kx::clock::today()));
    };
    PS_2220_Saude->onCalcFields = [](Dataset &d) {
        const QString text = kx::data::examKindText(d.field(QStringLiteral("TPASO"))->asString());
        d.setValue(QStringLiteral("TExame"), text.isEmpty() ? QVariant() : QVariant(text));
    };
    PS_Evento_Esocial->onCalcFields = [](Dataset &d) {
        const QString text = kx::data::operationText(d.field(QStringLiteral("OPERACAO"))->asString());
        d.setValue(QStringLiteral("operacaoS"), text.isEmpty() ? QVariant() : QVariant(text));
    };

    CS_LANCA->beforeDelete = [this](Dataset &d) { deleteJournalEntry(d); };
    CS_LANCAR->beforeDelete = [this](Dataset &d) { deleteJournalEntry(d); };
    PS_Folha->beforeDelete = [this](Dataset &d) { deleteEmployee(d); };
    PS_Prov->beforeDelete = [this](Dataset &d) { deletePayrollLine(d); };
    OS_Empresas->beforeDelete = [this](Dataset &d) { deleteCompany(d); };
}

// --- after insert ---------------------------------------------------------

void TDM::applyInsertRule(const InsertRule &rule, Dataset &ds)
{
    if (rule.stamps & Company)
        ds.setValue(QStringLiteral("COD_EMP"), workingCompany());
    if (rule.stamps & User)
        ds.setValue(QStringLiteral("COD_USUARIO"), loggedUser());
    if (rule.stamps & Employee)
        ds.setValue(QStringLiteral("MAT"), currentEmployee());
    if (rule.parent) {
        Dataset *parent = this->*rule.parent;
        for (const QString &column : names(rule.copied))
            ds.setValue(column, currentValue(parent, column));
    }
    for (const auto &[column, value] : rule.defaults)
        ds.setValue(QString::fromLatin1(column), value);
    if (*rule.numbered) {
        const int number = nextNumber(QString::fromLatin1(rule.numbered), ds.tableName(), rule.perCompany);
        ds.setValue(QString::fromLatin1(rule.numbered), number);
        ds.setProperty(DrawnNumber, ds.value(QString::fromLatin1(rule.numbered)));
    }
    if (rule.special)
        (this->*rule.special)(ds);
}

QVariant TDM::maxValue(const QString &column, const QString &table, bool perCompany, const QString &extraCondition,
                       const QVariant &extraValue)
{
    // Names come from the data module's own tables, values only as parameters.
    QString sql = QStringLiteral("select max(%1) as ult from %2").arg(column, table);
    if (perCompany)
        sql += QStringLiteral("\nwhere cod_emp = :emp");
    if (!extraCondition.isEmpty())
        sql += QLatin1Char('\n') + extraCondition;
    Q->close();
    Q->setSql(sql);
    if (perCompany)
        Q->setParam(QStringLiteral("emp"), workingCompany());
    if (extraValue.isValid())
        Q->setParam(QStringLiteral("extra"), extraValue);
    Q->open();
    const QVariant result = Q->eof() ? QVariant() : Q->value(QStringLiteral("ult"));
    Q->close();
    return result;
}

int TDM::nextNumber(const QString &column, const QString &table, bool perCompany, const QString &extraCondition,
                    const QVariant &extraValue)
{
    const QVariant max = maxValue(column, table, perCompany, extraCondition, extraValue);
    const int last = max.isNull() ? 0 : max.toInt();
    return last < 1 ? 1 : last + 1;
}

void TDM::numberCustomer(Dataset &ds)
{
    // 99999 is the code kept for the consumer without register.
    ds.setValue(QStringLiteral("COD_CLIENTE"),
                nextNumber(QStringLiteral("COD_CLIENTE"), ds.tableName(), true,
                           QStringLiteral("and cod_cliente <> 99999")));
    ds.setProperty(DrawnNumber, ds.value(QStringLiteral("COD_CLIENTE")));
}

void TDM::numberAsset(Dataset &ds)
{
    const int ordem = nextNumber(QStringLiteral("ORDEM"), ds.tableName(), true);
    ds.setValue(QStringLiteral("ORDEM"), ordem);
    ds.setValue(QStringLiteral("COD_BEM"), QString::number(ordem).rightJustified(5, QLatin1Char('0')));
}

void TDM::numberServiceItem(Dataset &ds)
{
    ds.setValue(QStringLiteral("ITEM"),
                nextNumber(QStringLiteral("ITEM"), ds.tableName(), true, QStringLiteral("and id_servico = :extra"),
                           currentValue(OS_Servico, QStringLiteral("ID_SERVICO"))));
}

void TDM::numberSchedule(Dataset &ds)
{
    // The letters are numbers kept as text; the text maximum would put "9"
    // after "10", so the numbers are compared as numbers.
    const QString greatest = maxValue(QStringLiteral("LETRA"), ds.tableName(), false).toString().trimmed();
    QString letra;
    if (greatest.isEmpty()) {
        letra = QStringLiteral("0");
    } else if (!greatest.at(0).isDigit()) {
        letra = QStringLiteral(" ");
    } else {
        qint64 highest = -1;
        Q->close();
        Q->setSql(QStringLiteral("select letra from %1").arg(ds.tableName()));
        Q->open();
        while (!Q->eof()) {
            bool ok = false;
            const qint64 n = Q->value(0).toString().trimmed().toLongLong(&ok);
            if (ok && n > highest)
                highest = n;
            Q->next();
        }
        Q->close();
        letra = QString::number(highest + 1);
    }
    ds.setValue(QStringLiteral("LETRA"), letra);
    ds.setProperty(DrawnNumber, ds.value(QStringLiteral("LETRA")));
}

void TDM::numberCashAccount(Dataset &ds)
{
    const QString next = nextCashReducedCode(workingCompany());
    if (!next.isEmpty())
        ds.setValue(QStringLiteral("REDUZ"), next);
}

QString TDM::nextCashReducedCode(const QVariant &company)
{
    // Reduced codes are four-digit texts; a company without accounts gets
    // none, as does a greatest code that is not a number.
    const QVariant max = maxValue(QStringLiteral("REDUZ"), QStringLiteral("X_CAP"), false,
                                  QStringLiteral("where cod_emp = :extra"), company);
    bool ok = false;
    const int last = max.toString().trimmed().toInt(&ok);
    if (max.isNull() || !ok)
        return {};
    return QString::number(last + 1).rightJustified(4, QLatin1Char('0'));
}

// A value of the current row of a source dataset; a closed source fails the
// append that needed it.
QVariant TDM::currentValue(Dataset *source, const QString &column)
{
    if (!source->isOpen())
        throw DbError(QStringLiteral("%1: o conjunto de dados está fechado").arg(source->name()));
    return source->value(column);
}

QVariant TDM::workingCompany() const
{
    return currentValue(OS_Empresas, QStringLiteral("COD_EMP"));
}

QVariant TDM::loggedUser() const
{
    return currentValue(OS_Usuario, QStringLiteral("COD_USUARIO"));
}

QVariant TDM::currentEmployee() const
{
    return currentValue(PS_Folha, QStringLiteral("MAT"));
}

// --- calculated fields ----------------------------------------------------

void TDM::calcCpr(Dataset &ds)
{
    kx::data::CprInput in;
    in.tipoLanc = ds.field(QStringLiteral("COD_TIPO_LAN"))->asString();
    in.valor = ds.value(QStringLiteral("VALOR"));
    in.vencimento = ds.value(QStringLiteral("VENCIMENTO"));
    // A grid showing receivables with no company open shows no charges
    // rather than failing on every row.
    if (OS_Empresas->isOpen() && !OS_Empresas->isEmpty()) {
        in.multaPerc = OS_Empresas->field(QStringLiteral("MULTA"))->asDouble();
        in.jurosPerc = OS_Empresas->field(QStringLiteral("JUROS"))->asDouble();
        in.moraPerc = OS_Empresas->field(QStringLiteral("MORA_DIARIA"))->asDouble();
    }
    const kx::data::CprCharges out = kx::data::cprCharges(in, kx::clock::today());
    ds.setValue(QStringLiteral("multa"), out.multa);
    ds.setValue(QStringLiteral("Juros"), out.juros);
    ds.setValue(QStringLiteral("mora"), out.mora);
    ds.setValue(QStringLiteral("dmora"), out.dmora);
    ds.setValue(QStringLiteral("valor_pag"), out.valorPag);
    ds.setValue(QStringLiteral("valor_rec"), out.valorRec);
}

// --- deletion log ---------------------------------------------------------

QString TDM::logFilePath() const
{
    const QString name = QStringLiteral("Kordex.log");
    return m_logFolder.isEmpty() ? kx::sys::programFile(name) : QDir(m_logFolder).filePath(name);
}

void TDM::writeLog(const QString &line)
{
    const QString finished = kx::data::finishedLogLine(line, ExclusaoConfirmada);
    if (m_holdLog)
        m_heldLog << finished;
    else
        kx::data::appendLogLine(logFilePath(), finished);
}

void TDM::writeHeldLog()
{
    const QStringList lines = std::exchange(m_heldLog, {});
    m_holdLog = false;
    for (const QString &line : lines)
        kx::data::appendLogLine(logFilePath(), line);
}

void TDM::dropHeldLog()
{
    m_heldLog.clear();
    m_holdLog = false;
}

void TDM::deleteJournalEntry(Dataset &ds)
{
    writeLog(kx::data::journalEntryDeletedLine(
        ds.field(QStringLiteral("N_CONTA"))->asString(), ds.value(QStringLiteral("VR_DEBITO")),
        ds.value(QStringLiteral("VR_CREDITO")), ds.field(QStringLiteral("HISTORICO"))->asString(),
        currentValue(OS_Empresas, QStringLiteral("COD_EMP")).toString(), kx::clock::now()));
}

void TDM::deleteEmployee(Dataset &ds)
{
    writeLog(kx::data::employeeDeletedLine(ds.field(QStringLiteral("MAT"))->asString(),
                                           ds.field(QStringLiteral("EMPREGADO"))->asString(),
                                           currentValue(OS_Empresas, QStringLiteral("COD_EMP")).toString(),
                                           kx::clock::now()));
}

void TDM::deletePayrollLine(Dataset &ds)
{
    writeLog(kx::data::payrollLineDeletedLine(ds.field(QStringLiteral("CODCH"))->asString(),
                                              ds.field(QStringLiteral("descricao"))->asString(),
                                              currentValue(PS_Folha, QStringLiteral("MAT")).toString(),
                                              currentValue(OS_Empresas, QStringLiteral("COD_EMP")).toString(),
                                              kx::clock::now()));
}

bool TDM::mayDeleteCompanies() const
{
    // The right is the logged user's own row for routine "10", whatever else
    // OS_Permissao happens to hold.
    if (!OS_Permissao->isOpen() || !OS_Usuario->isOpen() || OS_Usuario->isEmpty())
        return false;
    const QVariant user = loggedUser();
    if (user.isNull())
        return false;
    return !OS_Permissao
                ->lookup(QStringLiteral("COD_USUARIO;COD_ROTINA"), {user, QStringLiteral("10")},
                         QStringLiteral("COD_ROTINA"))
                .isNull();
}

void TDM::deleteCompany(Dataset &ds)
{
    if (!mayDeleteCompanies())
        throw Abort();
    writeLog(kx::data::companyDeletedLine(ds.field(QStringLiteral("COD_EMP"))->asString(),
                                          ds.field(QStringLiteral("RAZAO_SOCIAL"))->asString(), kx::clock::now()));
}
