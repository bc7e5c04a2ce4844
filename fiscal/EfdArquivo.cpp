#include "fiscal/EfdArquivo.h"

#include "common/DateRoutines.h"
#include "common/TextRoutines.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "fiscal/EfdBloco0.h"
#include "fiscal/EfdBlocoC.h"
#include "fiscal/EfdBlocoD.h"
#include "fiscal/EfdBlocoE.h"
#include "fiscal/EfdBlocoH.h"
#include "fiscal/FiscalPeriodo.h"
#include "fiscal/RegistroApuracao.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"

#include <QBuffer>

using kx::sped::Campo;
using kx::sped::Forma;
using kx::sped::Registro;
using kx::sped::Valores;

namespace kx::fiscal::efd {

namespace {

// The layout versions of the EFD guide by the first day of the period they
// apply to; the last one stays in force until the table grows.
struct Leiaute
{
    QDate desde;
    const char *versao;
};
const Leiaute Leiautes[] = {
    {QDate(2016, 1, 1), "010"}, {QDate(2017, 1, 1), "011"}, {QDate(2018, 1, 1), "012"},
    {QDate(2019, 1, 1), "013"}, {QDate(2020, 1, 1), "014"}, {QDate(2021, 1, 1), "015"},
    {QDate(2022, 1, 1), "016"}, {QDate(2023, 1, 1), "017"}, {QDate(2024, 1, 1), "018"},
    {QDate(2025, 1, 1), "019"},
};

const QDate InicioBlocoB(2019, 1, 1);
const QDate InicioBlocoK(2017, 1, 1);

QString texto(Dataset *ds, const char *coluna)
{
    return ds->field(QLatin1String(coluna))->asString();
}

Registro abertura(QChar bloco, const QString &indicador = QStringLiteral("IND_MOV"))
{
    return {QString(bloco) + QStringLiteral("001"), {{indicador, Forma::ComoGravado}}};
}

// A block without data of its own: the opening record alone.
class BlocoSemDados : public Bloco
{
public:
    BlocoSemDados(QChar letra, QString indicador, QString campo = QStringLiteral("IND_MOV"), QDate desde = {})
        : m_letra(letra)
        , m_indicador(std::move(indicador))
        , m_campo(std::move(campo))
        , m_desde(desde)
    {
    }
    QChar letra() const override { return m_letra; }
    QStringList registros() const override { return {QString(m_letra) + QStringLiteral("001")}; }
    bool presente(const Execucao &e) const override { return !m_desde.isValid() || e.inicio() >= m_desde; }
    void escreve(Execucao &e) override { e.escreve(abertura(m_letra, m_campo), {{m_campo, m_indicador}}); }

private:
    QChar m_letra;
    QString m_indicador, m_campo;
    QDate m_desde;
};

// Block 1: the indicators of the other information, all "N"; the guide added
// three in 2019 and one in 2020.
class Bloco1 : public Bloco
{
public:
    QChar letra() const override { return QLatin1Char('1'); }
    QStringList registros() const override { return {QStringLiteral("1001"), QStringLiteral("1010")}; }
    void escreve(Execucao &e) override
    {
        e.escreve(abertura(QLatin1Char('1')), {{QStringLiteral("IND_MOV"), QStringLiteral("0")}});
        static const Registro R1010 = [] {
            Registro r{QStringLiteral("1010"), {}};
            for (int i = 0; i < 9; ++i)
                r.campos.push_back({QStringLiteral("N"), Forma::Literal});
            const auto desde = [](int ano) {
                return [ano](const Valores &v) { return v.value(QStringLiteral("ano")).toInt() >= ano; };
            };
            for (int i = 0; i < 3; ++i)
                r.campos.push_back({QStringLiteral("N"), Forma::Literal, desde(2019)});
            r.campos.push_back({QStringLiteral("N"), Forma::Literal, desde(2020)});
            return r;
        }();
        e.escreve(R1010, {{QStringLiteral("ano"), e.inicio().year()}});
    }
};

} // namespace

QString versaoLeiaute(const QDate &inicio)
{
    QString versao;
    for (const Leiaute &l : Leiautes)
        if (inicio >= l.desde)
            versao = QString::fromLatin1(l.versao);
    return versao;
}

QDate inicioDosLeiautes()
{
    return Leiautes[0].desde;
}

QString nomeArquivo(const QString &dataFinal, const QString &razaoSocial)
{
    return QStringLiteral("SPED_FISCAL") + dataFinal.mid(6, 4) + QLatin1Char('_') + razaoSocial.trimmed().left(15)
           + QStringLiteral(".TXT");
}

Registro registro(const char *codigo, std::initializer_list<const char *> campos)
{
    Registro r{QString::fromLatin1(codigo), {}};
    for (const char *c : campos)
        r.campos.push_back(*c ? Campo{QString::fromLatin1(c), Forma::ComoGravado} : Campo{QString(), Forma::Literal});
    return r;
}

QStringList linhasDoErro(int codigo, const QString &nnf)
{
    QString t;
    switch (codigo) {
    case 1: t = QStringLiteral("Participante não encontrado nas tabelas de CLIENTES e FORNECEDORES"); break;
    case 4: t = QStringLiteral("E-MAIL do contador não preenchido. Campo obrigatório."); break;
    case 5: t = QStringLiteral("NOME do contador não preenchido. Campo obrigatório."); break;
    case 6: t = QStringLiteral("CPF/CNPJ do contador não preenchido. Campo obrigatório."); break;
    case 7: t = QStringLiteral("CRC do contador não preenchido. Campo obrigatório."); break;
    case 11:
        t = QStringLiteral("Nota Fiscal de Entrada número ") + nnf.trimmed() + QStringLiteral(" sem a chave preenchida!");
        break;
    default: break;
    }
    QStringList linhas;
    if (!t.isEmpty())
        linhas << t;
    linhas << QString(56, QLatin1Char('-'));
    return linhas;
}

QStringList cfopsDaNatureza(const QString &lista)
{
    const QString t = lista.trimmed().left(29);
    QStringList cfops;
    for (int i = 0; i < t.size() && cfops.size() < 4; ++i)
        if (t.at(i) == QLatin1Char('.'))
            cfops << t.mid(qMax(0, i - 1), 5);
    return cfops;
}

int atribuiNaturezas(const QVariant &empresa, const QDate &inicio, const QDate &fim)
{
    struct Natureza
    {
        QVariant codigo;
        QStringList cfops;
    };
    QList<Natureza> naturezas;
    Query n(DM->DB_Main, DM->Tran_Main);
    n.setSql(QStringLiteral("select COD_NATU, CFOP from F_NATU where COD_EMP = :emp order by COD_NATU"));
    n.setParam(QStringLiteral("emp"), empresa);
    for (n.open(); !n.eof(); n.next())
        naturezas.append({n.value(QStringLiteral("COD_NATU")), cfopsDaNatureza(n.asString(QStringLiteral("CFOP")))});

    Query e(DM->DB_Main, DM->Tran_Main);
    e.setSql(QStringLiteral(
        "select e.ID_ENTRADA, (select first 1 s.CF from F_ENTRADA_SITR s where s.COD_EMP = e.COD_EMP and "
        "s.ID_ENTRADA = e.ID_ENTRADA order by s.ST, s.ID) as CF\n"
        "from F_ENTRADA e where e.COD_EMP = :emp and e.DATAE between :datai and :dataf\n"
        "and upper(e.ENF) containing 'NF' and e.COD_NATU is null\n"
        "order by e.DATAE, e.ENF, e.SNF, e.NNF"));
    e.setParam(QStringLiteral("emp"), empresa);
    e.setParam(QStringLiteral("datai"), meiaNoite(inicio));
    e.setParam(QStringLiteral("dataf"), meiaNoite(fim));
    Query u(DM->DB_Main, DM->Tran_Main);
    // Another desk may have given the entry its nature meanwhile: that one stays.
    u.setSql(QStringLiteral("update F_ENTRADA set COD_NATU = :natu where COD_EMP = :emp and ID_ENTRADA = :id "
                            "and COD_NATU is null"));
    int mudadas = 0;
    for (e.open(); !e.eof(); e.next()) {
        if (e.isNull(QStringLiteral("CF")))
            continue;
        const QString cf = e.asString(QStringLiteral("CF"));
        QVariant natureza;
        for (const Natureza &nat : std::as_const(naturezas))
            if (nat.cfops.contains(cf))
                natureza = nat.codigo; // the last one that matches wins
        if (natureza.isNull())
            continue;
        u.setParam(QStringLiteral("natu"), natureza);
        u.setParam(QStringLiteral("emp"), empresa);
        u.setParam(QStringLiteral("id"), e.value(QStringLiteral("ID_ENTRADA")));
        u.exec();
        mudadas += int(u.rowsAffected());
    }
    if (mudadas > 0)
        DM->Tran_Main->commitRetaining();
    return mudadas;
}

// --- the run's state ---------------------------------------------------------

Execucao::Execucao(const Opcoes &opcoes, kx::sped::Escritor &escritor)
    : m_opcoes(opcoes)
    , m_escritor(escritor)
    , m_inicio(dataDoTexto(opcoes.dataInicial))
    , m_fim(dataDoTexto(opcoes.dataFinal))
    , m_empresa(DM->OS_Empresas->value(QStringLiteral("COD_EMP")))
{
}

QString Execucao::empresa(const QString &coluna) const
{
    return DM->OS_Empresas->field(coluna)->asString();
}

void Execucao::escreve(const Registro &registro, const Valores &valores)
{
    // Documents interleave their records: a type counts once, when it first shows.
    if (!m_codigos.contains(registro.codigo)) {
        m_codigos.insert(registro.codigo);
        if (onEtapa)
            onEtapa(++m_etapa);
    }
    m_escritor.escreve(registro, valores);
}

void Execucao::abreNoPeriodo(Query &q, const QString &sql, const QVariantMap &outros) const
{
    q.setSql(sql);
    q.setParam(QStringLiteral("emp"), m_empresa);
    q.setParam(QStringLiteral("datai"), meiaNoite(m_inicio));
    q.setParam(QStringLiteral("dataf"), meiaNoite(m_fim));
    for (auto it = outros.cbegin(); it != outros.cend(); ++it)
        q.setParam(it.key(), it.value());
    q.open();
}

void Execucao::erro(int codigo, const QString &nnf)
{
    for (const QString &l : linhasDoErro(codigo, nnf))
        aviso(l);
}

void Execucao::aviso(const QString &linha)
{
    if (onAviso)
        onAviso(linha);
}

void Execucao::iniciaLinhas(int total)
{
    m_linha = 0;
    m_totalLinhas = total;
    if (onLinha)
        onLinha(0, total);
}

void Execucao::avancaLinha()
{
    if (onLinha)
        onLinha(++m_linha, m_totalLinhas);
}

void Execucao::carregaCadastros()
{
    const QVariantMap emp{{QStringLiteral("emp"), m_empresa}};
    kx::data::reabre(DM->FS_Cliente, {QStringLiteral("select * from F_CLIENTE where COD_EMP = :emp order by COD_CLIENTE"), emp});
    kx::data::reabre(DM->FS_Fornecedor,
                     {QStringLiteral("select * from F_FORNECEDOR where COD_EMP = :emp order by COD_FORNECEDOR"), emp});
    kx::data::reabre(DM->FS_Produto, {QStringLiteral("select * from F_PRODUTO where COD_EMP = :emp"), emp});

    m_clientes.clear();
    m_fornecedores.clear();
    for (const bool cliente : {true, false}) {
        Dataset *ds = cliente ? DM->FS_Cliente : DM->FS_Fornecedor;
        auto &destino = cliente ? m_clientes : m_fornecedores;
        for (ds->first(); !ds->eof(); ds->next()) {
            if (ds->field(QStringLiteral("CPF_CNPJ"))->isNull())
                continue;
            Participante p;
            p.cliente = cliente;
            p.codigo = ds->value(cliente ? QStringLiteral("COD_CLIENTE") : QStringLiteral("COD_FORNECEDOR"));
            p.cpfCnpj = texto(ds, "CPF_CNPJ");
            p.razaoSocial = texto(ds, "RAZAO_SOCIAL");
            p.inscricaoEstadual = texto(ds, "INSCRICAO_ESTADUAL");
            p.estado = texto(ds, "ESTADO");
            p.cidade = texto(ds, "CIDADE");
            p.endereco = texto(ds, "ENDERECO");
            p.numero = texto(ds, "NUMERO");
            p.complemento = texto(ds, "COMPLEMENTO");
            p.bairro = texto(ds, "BAIRRO");
            const QString chave = p.cpfCnpj.trimmed();
            if (!destino.contains(chave))
                destino.insert(chave, p);
        }
        ds->first();
    }
    m_produtos.clear();
    Dataset *p = DM->FS_Produto;
    for (p->first(); !p->eof(); p->next()) {
        Produto prod;
        prod.codigo = texto(p, "COD_PRODUTO");
        prod.descricao = texto(p, "DESCRICAO");
        prod.unidade = texto(p, "UNIDADE");
        prod.ncm = texto(p, "COD_NCM");
        prod.alIcms = p->field(QStringLiteral("AL_ICMS"))->asDouble();
        m_produtos.insert(prod.codigo.trimmed(), prod);
    }
    p->first();
}

const Participante *Execucao::participante(const QString &cpfCnpj) const
{
    const QString chave = cpfCnpj.trimmed();
    if (const auto it = m_clientes.constFind(chave); it != m_clientes.cend())
        return &it.value();
    if (const auto it = m_fornecedores.constFind(chave); it != m_fornecedores.cend())
        return &it.value();
    return nullptr;
}

const Produto *Execucao::produto(const QString &codigo) const
{
    const auto it = m_produtos.constFind(codigo.trimmed());
    return it == m_produtos.cend() ? nullptr : &it.value();
}

std::vector<std::unique_ptr<Bloco>> blocosPadrao()
{
    std::vector<std::unique_ptr<Bloco>> b;
    b.push_back(std::make_unique<Bloco0>());
    b.push_back(std::make_unique<BlocoSemDados>(QLatin1Char('B'), QStringLiteral("1"), QStringLiteral("IND_DAD"),
                                                InicioBlocoB));
    b.push_back(std::make_unique<BlocoC>());
    b.push_back(std::make_unique<BlocoD>());
    b.push_back(std::make_unique<BlocoE>());
    b.push_back(std::make_unique<BlocoSemDados>(QLatin1Char('G'), QStringLiteral("1")));
    b.push_back(std::make_unique<BlocoH>());
    b.push_back(std::make_unique<BlocoSemDados>(QLatin1Char('K'), QStringLiteral("1"), QStringLiteral("IND_MOV"),
                                                InicioBlocoK));
    b.push_back(std::make_unique<Bloco1>());
    return b;
}

// --- the run -------------------------------------------------------------------

GeradorEfd::GeradorEfd(const Opcoes &opcoes)
    : m_opcoes(opcoes)
    , m_blocos(blocosPadrao())
{
}

int GeradorEfd::etapas() const
{
    return m_opcoes.inventario || m_opcoes.dataInicial.mid(3, 2) == QLatin1String("02") ? 32 : 31;
}

bool GeradorEfd::prepara()
{
    const auto recusa = [](const QString &mensagem) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, mensagem);
        return false;
    };
    try {
        m_inicio = dataDoTexto(m_opcoes.dataInicial);
        m_fim = dataDoTexto(m_opcoes.dataFinal);
    } catch (const EConvertError &e) {
        return recusa(QString::fromStdString(e.what()));
    }
    // The file is of one month: a period ending before it starts, or in
    // another month, would be written whole and then refused by the validator.
    if (m_fim < m_inicio || m_fim.year() != m_inicio.year() || m_fim.month() != m_inicio.month())
        return recusa(QStringLiteral("O período da EFD ICMS/IPI é mensal: a data final deve ser do mesmo mês da "
                                     "inicial e não pode ser anterior a ela."));
    // The inventory year is read before anything is written.
    if (m_opcoes.inventario && !kx::ui::inteiroDigitado(m_opcoes.anoInventario))
        return false;
    if (versaoLeiaute(m_inicio).isEmpty())
        return recusa(QStringLiteral("O leiaute da EFD ICMS/IPI não abrange períodos iniciados antes de ")
                      + inicioDosLeiautes().toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('.'));

    const int empresa = DM->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt();
    const RegistroApuracao rap(DM->FS_Rap, DM->DB_Main, DM->Tran_Main);
    m_saldo = creditoATransportar(rap.anterior(empresa, m_inicio),
                                  DM->OS_Empresas->field(QStringLiteral("MMEPES"))->asString().trimmed());
    atribuiNaturezas(empresa, m_inicio, m_fim);
    return true;
}

QStringList GeradorEfd::documentosQueNaoSomam() const
{
    QBuffer nada;
    nada.open(QIODevice::WriteOnly);
    kx::sped::Escritor escritor(nada);
    Execucao e(m_opcoes, escritor);
    return efd::documentosQueNaoSomam(e);
}

void GeradorEfd::gera()
{
    if (onEtapa)
        onEtapa(0);
    kx::sped::Entrega entrega;
    Execucao e(m_opcoes, entrega.escritor());
    e.saldoCredorAnterior = m_saldo;
    e.onAviso = onAviso;
    e.onEtapa = onEtapa;
    e.onLinha = onLinha;
    e.carregaCadastros();

    QStringList ordem;
    for (const auto &bloco : m_blocos) {
        if (!bloco->presente(e))
            continue;
        bloco->escreve(e);
        const QString fecho = QString(bloco->letra()) + QStringLiteral("990");
        e.escreve({fecho, {{QString(), Forma::LinhasDoBloco}}});
        ordem << bloco->registros() << fecho;
    }
    entrega.escritor().fechaBloco9(ordem, kx::sped::Escritor::Conta9900::Depois);
    entrega.conclui();
}

} // namespace kx::fiscal::efd
