#include "app/OU_Suporte.h"

#include "common/UFuncoes.h"
#include "common/Win1252.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/net/RemoteName.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Application.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"

#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

namespace kx::app {

using kx::ui::dialogs;
using kx::ui::MessageKind;

QString nomeArquivoSolicitacao(const QString &codigo, int codPen)
{
    return QStringLiteral("Envio") + codigo + QStringLiteral("_") + StrZero(QString::number(codPen), 4)
           + QStringLiteral(".TXT");
}

QString linhaSolicitacao(const QDate &dataIni, const QTime &horaIni, const QString &descricao)
{
    return dataIni.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ')
           + horaIni.toString(QStringLiteral("HH:mm:ss")) + QLatin1Char(' ') + descricao;
}

RetornoSuporte lerRetorno(const QString &linha)
{
    RetornoSuporte r;
    const QString data = linha.mid(0, 10).trimmed();
    const QString hora = linha.mid(11, 8).trimmed();
    if (!data.isEmpty())
        r.dataFim = QDate::fromString(data, QStringLiteral("dd/MM/yyyy"));
    if (!hora.isEmpty())
        r.horaFim = QTime::fromString(hora, QStringLiteral("HH:mm:ss"));
    r.andamento = linha.mid(20, 400).trimmed();
    return r;
}

int numeroDoRetorno(const QString &nomeArquivo)
{
    return nomeArquivo.mid(12, 4).trimmed().toInt();
}

// ---------------------------------------------------------------------------

TOF_Suporte::TOF_Suporte(ServidorRemoto servidor, QWidget *parent)
    : Form(parent), m_servidor(std::move(servidor))
{
    setObjectName(QStringLiteral("OF_Suporte"));
    m_grade = std::make_unique<Dataset>(DM->DB_Main, DM->Tran_Main, QStringLiteral("QPendencias"));
    m_grade->setSelectSql(QStringLiteral("select * from O_PENDENCIAS ORDER BY data_ini DESC, hora_ini"));
    m_grade->addCalculatedField(QStringLiteral("DIAS"), FieldType::Integer)->setDisplayLabel(QStringLiteral("Dias"));
    const struct { const char *coluna; FieldType tipo; int tamanho; const char *titulo; } colunas[] = {
        {"COD_PEN", FieldType::Integer, 0, "Cod."},
        {"DATA_INI", FieldType::DateTime, 0, "Data Início"},
        {"HORA_INI", FieldType::Time, 0, "Hora Inicio"},
        {"CONCLUIDO", FieldType::String, 1, "Envidado ?"},
        {"DATA_FIM", FieldType::DateTime, 0, "Data fim"},
        {"HORA_FIM", FieldType::Time, 0, "Hora fim"},
        {"DESCRICAO", FieldType::String, 5000, "Descrição"},
        {"ANDAMENTO", FieldType::String, 5000, "Andamento"},
    };
    for (const auto &c : colunas)
        m_grade->addField(QString::fromLatin1(c.coluna), c.tipo, c.tamanho)->setDisplayLabel(QString::fromUtf8(c.titulo));
    // Days since the request was made.
    m_grade->onCalcFields = [](Dataset &ds) {
        const QDate inicio = ds.value(QStringLiteral("DATA_INI")).toDate();
        ds.setValue(QStringLiteral("DIAS"), inicio.isValid() ? QVariant(int(inicio.daysTo(kx::clock::today()))) : QVariant());
    };
    buildUi();
}

TOF_Suporte::~TOF_Suporte() = default;

QString TOF_Suporte::codigo() const
{
    Dataset *v = DM->OS_Variavel;
    if (!v->isOpen())
        v->open();
    return codigoCliente(v->value(QStringLiteral("TEXTO_BOLETO")).toString());
}

void TOF_Suporte::buildUi()
{
    auto *outer = new QHBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    outer->addWidget(PageControl1, 1);

    auto *lista = new QWidget;
    auto *l = new QVBoxLayout(lista);
    l->addWidget(new QLabel(QStringLiteral("Itens enviados para Vorlament"), lista));
    DBGrid1 = new kx::ui::DataGrid(lista);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataset(m_grade.get());
    l->addWidget(DBGrid1, 1);
    l->addWidget(new QLabel(QStringLiteral("Descrição da solicitação enviada"), lista));
    MemoDescricao = new QPlainTextEdit(lista);
    MemoDescricao->setReadOnly(true);
    l->addWidget(MemoDescricao);
    l->addWidget(new QLabel(QStringLiteral("Retorno das solicitações"), lista));
    MemoRetorno = new QPlainTextEdit(lista);
    MemoRetorno->setReadOnly(true);
    l->addWidget(MemoRetorno);
    auto *botoes = new QHBoxLayout;
    btnNovo = new QPushButton(QStringLiteral("Novo"), lista);
    btnEditar = new QPushButton(QStringLiteral("Editar"), lista);
    btnExcluir = new QPushButton(QStringLiteral("Excluir"), lista);
    for (auto *b : {btnNovo, btnEditar, btnExcluir})
        botoes->addWidget(b);
    l->addLayout(botoes);
    PageControl1->addTab(lista, QStringLiteral("Listagem"));

    auto *cadastro = new QWidget;
    auto *f = new QFormLayout(cadastro);
    edtDataIni = new kx::ui::MaskedEdit(cadastro);
    edtDataIni->setEditMask(QStringLiteral("!99/99/9999;1;_"));
    edtHoraIni = new kx::ui::MaskedEdit(cadastro);
    edtHoraIni->setEditMask(QStringLiteral("!99:99;1;_"));
    edtAtendente = new QLineEdit(cadastro);
    memoDescricao = new kx::ui::DataMemo(cadastro);
    memoDescricao->bind(DM->OS_Pendencias, QStringLiteral("DESCRICAO"));
    f->addRow(QStringLiteral("Data início :"), edtDataIni);
    f->addRow(QStringLiteral("Hora início :"), edtHoraIni);
    f->addRow(QStringLiteral("Nome do Solicitante :"), edtAtendente);
    f->addRow(new QLabel(QStringLiteral("Descrição da solicitação"), cadastro));
    f->addRow(memoDescricao);
    f->addRow(new QLabel(QStringLiteral(
        "IMPORTANTE:\nAo solicitar não esqueça de informar na descrição:\n- o departamento;\n- o código da empresa;\n"
        "- o empregado ou o período;\n- quando necessário, envie um backup pela tela principal."), cadastro));
    auto *b2 = new QHBoxLayout;
    btnSalvar = new QPushButton(QStringLiteral("Salvar"), cadastro);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), cadastro);
    b2->addWidget(btnSalvar);
    b2->addWidget(btnCancelar);
    f->addRow(b2);
    PageControl1->addTab(cadastro, QStringLiteral("Cadastro"));

    auto *lado = new QVBoxLayout;
    auto *explica = new QLabel(QStringLiteral(
        "Cadastre a solicitação, envie-a para a Vorlament e, depois, receba os retornos."), this);
    explica->setWordWrap(true);
    lado->addWidget(explica);
    btnEnviar = new QPushButton(QStringLiteral("Enviar solicitação para Vorlament"), this);
    btnReceber = new QPushButton(QStringLiteral("Receber Retornos"), this);
    btnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    ListaRetornos = new QListWidget(this);
    lado->addWidget(btnEnviar);
    lado->addWidget(btnReceber);
    lado->addWidget(ListaRetornos, 1);
    lado->addWidget(btnFechar);
    outer->addLayout(lado);

    connect(btnNovo, &QPushButton::clicked, this, &TOF_Suporte::btnNovoClick);
    connect(btnEditar, &QPushButton::clicked, this, &TOF_Suporte::btnEditarClick);
    connect(btnExcluir, &QPushButton::clicked, this, &TOF_Suporte::btnExcluirClick);
    connect(btnSalvar, &QPushButton::clicked, this, &TOF_Suporte::btnSalvarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TOF_Suporte::btnCancelarClick);
    connect(btnEnviar, &QPushButton::clicked, this, &TOF_Suporte::btnEnviarClick);
    connect(btnReceber, &QPushButton::clicked, this, &TOF_Suporte::btnReceberClick);
    connect(btnFechar, &QPushButton::clicked, this, &TOF_Suporte::close);
    connect(DBGrid1, &QAbstractItemView::clicked, this, [this] { abrePendencia(pendenciaAtual()); });
    modoCadastro(false);
    resize(900, 560);
}

void TOF_Suporte::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TOF_Suporte::FormShow()
{
    if (m_servidor.configurado()) {
        kx::net::FileTransfer cliente = m_servidor.cliente(m_servidor.pastaSuporte);
        QStringList nomes;
        const kx::net::NetResult r = cliente.list(QStringLiteral("Retorno") + codigo() + QStringLiteral("*.TXT"), &nomes);
        if (!r)
            dialogs().message(MessageKind::Error, r.error);
        for (const QString &n : nomes)
            ListaRetornos->addItem(kx::net::plainFileName(n));
    }
    carregaGrade();
}

int TOF_Suporte::pendenciaAtual() const
{
    if (!m_grade->isOpen() || m_grade->isEmpty())
        return 0;
    return m_grade->value(QStringLiteral("COD_PEN")).toInt();
}

void TOF_Suporte::abrePendencia(int codPen)
{
    Dataset *p = DM->OS_Pendencias;
    p->close();
    if (codPen > 0) {
        p->setSelectSql(QStringLiteral("select * from O_PENDENCIAS where cod_pen = :cod_pen"));
        p->setParam(QStringLiteral("cod_pen"), codPen);
    } else {
        p->setSelectSql(QStringLiteral("select * from O_PENDENCIAS"));
    }
    p->open();
    MemoDescricao->setPlainText(p->isEmpty() ? QString() : p->value(QStringLiteral("DESCRICAO")).toString());
    MemoRetorno->setPlainText(p->isEmpty() ? QString() : p->value(QStringLiteral("ANDAMENTO")).toString());
}

void TOF_Suporte::carregaGrade()
{
    m_grade->close();
    m_grade->open();
    abrePendencia(pendenciaAtual());
}

void TOF_Suporte::modoCadastro(bool on)
{
    btnNovo->setEnabled(!on);
    btnEditar->setEnabled(!on);
    btnExcluir->setEnabled(!on);
    btnSalvar->setEnabled(on);
    btnCancelar->setEnabled(on);
    PageControl1->setCurrentIndex(on ? 1 : 0);
}

void TOF_Suporte::btnNovoClick()
{
    modoCadastro(true);
    abrePendencia(0);
    DM->OS_Pendencias->append();
    edtDataIni->setValue(kx::clock::today().toString(QStringLiteral("dd/MM/yyyy")));
    edtHoraIni->setValue(kx::clock::now().time().toString(QStringLiteral("HH:mm")));
    edtAtendente->clear();
    edtAtendente->setFocus();
}

void TOF_Suporte::btnEditarClick()
{
    const int cod = pendenciaAtual();
    if (cod == 0)
        return;
    abrePendencia(cod);
    Dataset *p = DM->OS_Pendencias;
    p->edit();
    modoCadastro(true);
    edtDataIni->setValue(p->value(QStringLiteral("DATA_INI")).toDate().toString(QStringLiteral("dd/MM/yyyy")));
    edtHoraIni->setValue(p->value(QStringLiteral("HORA_INI")).toTime().toString(QStringLiteral("HH:mm")));
    edtAtendente->setText(p->value(QStringLiteral("ATENDENTE")).toString());
}

void TOF_Suporte::btnSalvarClick()
{
    Dataset *p = DM->OS_Pendencias;
    try {
        const QDate data = QDate::fromString(edtDataIni->value(), QStringLiteral("dd/MM/yyyy"));
        const QTime hora = QTime::fromString(edtHoraIni->value(), QStringLiteral("HH:mm"));
        if (!data.isValid() || !hora.isValid())
            throw std::runtime_error("data ou hora");
        p->setValue(QStringLiteral("DATA_INI"), QDateTime(data, QTime(0, 0)));
        p->setValue(QStringLiteral("HORA_INI"), hora);
        p->setValue(QStringLiteral("ATENDENTE"), edtAtendente->text());
        p->setValue(QStringLiteral("COD_CLIENTE"), codigo().toInt());
        p->post();
        DM->Tran_Main->commitRetaining();
    } catch (const DbError &e) {
        kx::ui::showSaveError(e);
        return;
    } catch (const std::exception &) {
        dialogs().message(MessageKind::Error, kx::ui::saveFailedText());
        return;
    }
    carregaGrade();
    modoCadastro(false);
}

void TOF_Suporte::btnCancelarClick()
{
    DM->OS_Pendencias->cancel();
    carregaGrade();
    modoCadastro(false);
}

void TOF_Suporte::btnExcluirClick()
{
    const int cod = pendenciaAtual();
    if (cod == 0 || !dialogs().confirm(QStringLiteral("Elimina o registro corrente ?")))
        return;
    abrePendencia(cod);
    DM->OS_Pendencias->remove();
    DM->Tran_Main->commitRetaining();
    carregaGrade();
}

void TOF_Suporte::btnEnviarClick()
{
    const int cod = pendenciaAtual();
    if (cod > 0)
        enviaSolicitacao(cod);
    carregaGrade();
}

bool TOF_Suporte::enviaSolicitacao(int codPen)
{
    if (!m_servidor.configurado()) {
        dialogs().message(MessageKind::Error, ServidorRemoto::naoConfigurado());
        return false;
    }
    abrePendencia(codPen);
    Dataset *p = DM->OS_Pendencias;
    if (p->isEmpty())
        return false;
    const QString pasta = kx::sys::programFile(QStringLiteral("Suporte/"));
    QDir().mkpath(pasta);
    const QString nome = nomeArquivoSolicitacao(codigo(), codPen);
    QFile arquivo(pasta + nome);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        dialogs().message(MessageKind::Error, QStringLiteral("Não foi possível gravar o arquivo %1.").arg(arquivo.fileName()));
        return false;
    }
    arquivo.write(kx::win1252::encode(linhaSolicitacao(p->value(QStringLiteral("DATA_INI")).toDate(),
                                                       p->value(QStringLiteral("HORA_INI")).toTime(),
                                                       p->value(QStringLiteral("DESCRICAO")).toString())
                                      + QStringLiteral("\r\n")));
    arquivo.close();

    kx::net::FileTransfer cliente = m_servidor.cliente(m_servidor.pastaSuporte);
    const kx::net::NetResult r = cliente.upload(pasta + nome, nome);
    if (!r) {
        dialogs().message(MessageKind::Plain,
                          QStringLiteral("Arquivo não foi enviado ! Verifique sua conexão e tente novamente."));
        return false;
    }
    // Marked sent only once the maker has it.
    p->edit();
    p->setValue(QStringLiteral("CONCLUIDO"), QStringLiteral("S"));
    p->post();
    DM->Tran_Main->commitRetaining();
    dialogs().message(MessageKind::Plain, QStringLiteral("Arquivo enviado com sucesso !!!"));
    return true;
}

void TOF_Suporte::btnReceberClick()
{
    recebeRetornos();
    carregaGrade();
}

int TOF_Suporte::recebeRetornos()
{
    if (!m_servidor.configurado()) {
        dialogs().message(MessageKind::Error, ServidorRemoto::naoConfigurado());
        return 0;
    }
    kx::net::FileTransfer cliente = m_servidor.cliente(m_servidor.pastaSuporte);
    QStringList nomes;
    const kx::net::NetResult r = cliente.list(QStringLiteral("Retorno*.*"), &nomes);
    if (!r) {
        dialogs().message(MessageKind::Error, r.error);
        return 0;
    }
    const QString prefixo = QStringLiteral("Retorno") + codigo();
    const QString pasta = kx::sys::programFile(QStringLiteral("Suporte/"));
    QDir().mkpath(pasta);
    int aplicados = 0;
    QStringList semPedido;
    for (const QString &remoto : nomes) {
        const QString nome = kx::net::plainFileName(remoto);
        if (nome.isEmpty() || nome.left(11) != prefixo)
            continue;
        QFile::remove(pasta + nome);
        if (!cliente.download(nome, pasta + nome))
            continue;
        QFile f(pasta + nome);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString linha = kx::win1252::decode(f.readLine()).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        f.close();
        const int cod = numeroDoRetorno(nome);
        abrePendencia(cod);
        Dataset *p = DM->OS_Pendencias;
        // An answer to a request this office does not have is left aside.
        if (cod <= 0 || p->isEmpty()) {
            semPedido << nome;
            continue;
        }
        const RetornoSuporte ret = lerRetorno(linha);
        p->edit();
        if (ret.dataFim.isValid())
            p->setValue(QStringLiteral("DATA_FIM"), QDateTime(ret.dataFim, QTime(0, 0)));
        if (ret.horaFim.isValid())
            p->setValue(QStringLiteral("HORA_FIM"), ret.horaFim);
        p->setValue(QStringLiteral("ANDAMENTO"), ret.andamento);
        p->post();
        DM->Tran_Main->commitRetaining();
        ++aplicados;
    }
    if (!semPedido.isEmpty())
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("Retorno sem solicitação correspondente, não aplicado: ") + semPedido.join(QStringLiteral(", ")));
    dialogs().message(MessageKind::Plain, aplicados > 0 ? QStringLiteral("Arquivo de Retorno recebido com sucesso!")
                                                        : QStringLiteral("Não existe Retorno e enviado pela Vorlament!"));
    return aplicados;
}

} // namespace kx::app
