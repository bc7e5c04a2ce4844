#include "app/OU_Usuario.h"

#include "app/Rights.h"
#include "app/UMain.h"
#include "common/FileRoutines.h"
#include "common/PasswordHash.h"
#include "data/Savepoint.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Application.h"
#include "platform/ui/DialogService.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

TOF_Usuario::TOF_Usuario(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("OF_Usuario"));
    setWindowTitle(QStringLiteral("Cadastro de Usuários"));
    resize(640, 420);

    auto *tools = new QHBoxLayout;
    auto button = [this, tools](const QString &caption, const char *name) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        tools->addWidget(b);
        return b;
    };
    btnNovo = button(QStringLiteral("&Novo"), "btnNovo");
    btnEditar = button(QStringLiteral("E&ditar"), "btnEditar");
    btnExcluir = button(QStringLiteral("&Excluir"), "btnExcluir");
    btnSalvar = button(QStringLiteral("&Salvar"), "btnSalvar");
    btnCancelar = button(QStringLiteral("&Cancelar"), "btnCancelar");
    btnPermissoes = button(QStringLiteral("Permissões"), "btnPermissoes");
    btnFechar = button(QStringLiteral("&Fechar"), "btnFechar");
    tools->addStretch();

    PageControl = new QTabWidget(this);
    PageControl->setTabPosition(QTabWidget::South);
    TabPes = new QWidget;
    TabCad = new QWidget;
    TabPer = new QWidget;
    PageControl->addTab(TabPes, QStringLiteral("PESQUISA"));
    PageControl->addTab(TabCad, QStringLiteral("CADASTRO"));
    PageControl->addTab(TabPer, QStringLiteral("PERMISSÕES"));

    DBGrid1 = new kx::ui::DataGrid(TabPes);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    (new QVBoxLayout(TabPes))->addWidget(DBGrid1);

    edtNome = new kx::ui::DataEdit(TabCad);
    edtLogon = new kx::ui::DataEdit(TabCad);
    DBEdit3 = new QLineEdit(TabCad);
    DBEdit3->setEchoMode(QLineEdit::Password);
    DBEdit1 = new kx::ui::DataEdit(TabCad);
    auto *cad = new QFormLayout(TabCad);
    cad->addRow(QStringLiteral("Nome Completo :"), edtNome);
    cad->addRow(QStringLiteral("Logon :"), edtLogon);
    cad->addRow(QStringLiteral("Senha :"), DBEdit3);
    cad->addRow(QStringLiteral("Empresa :"), DBEdit1);
    cad->addRow(QString(), new QLabel(QStringLiteral("Preencher este campo quando tem permissão apenas para uma empresa")));

    Panel3 = new QLabel(QStringLiteral("USUÁRIO"), TabPer);
    QRotina = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("QRotina"), this);
    QRotina->setSelectSql(QStringLiteral(
        "select O_Rotinas.cod_rotina,O_Rotinas.Descricao from O_Rotinas  where cod_rotina not in "
        "(select cod_rotina from O_permissoes where cod_usuario = :usu)"));
    QPermissao = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("QPermissao"), this);
    QPermissao->setSelectSql(QStringLiteral(
        "select O_rotinas.cod_rotina,O_Rotinas.descricao from O_Rotinas where cod_rotina in "
        "(select cod_rotina from O_permissoes where cod_usuario = :usu)"));
    gridRotinas = new kx::ui::DataGrid(TabPer);
    gridPermissoes = new kx::ui::DataGrid(TabPer);
    btnAcrescenta = new QPushButton(QStringLiteral("ACRESCENTA"), TabPer);
    btnRetira = new QPushButton(QStringLiteral("RETIRA "), TabPer);
    SpeedButton1 = new QPushButton(QStringLiteral("&Fechar Permissões"), TabPer);
    auto *per = new QGridLayout(TabPer);
    per->addWidget(Panel3, 0, 0, 1, 3);
    per->addWidget(new QLabel(QStringLiteral("Rotinas Disponíveis")), 1, 0);
    per->addWidget(new QLabel(QStringLiteral("Rotinas Concedidas")), 1, 2);
    per->addWidget(gridRotinas, 2, 0, 3, 1);
    per->addWidget(btnAcrescenta, 2, 1);
    per->addWidget(btnRetira, 3, 1);
    per->addWidget(SpeedButton1, 4, 1);
    per->addWidget(gridPermissoes, 2, 2, 3, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(PageControl);

    connect(DBGrid1, &QAbstractItemView::clicked, this, &TOF_Usuario::DBGrid1CellClick);
    connect(DBGrid1, &kx::ui::DataGrid::enterPressed, this, &QDialog::accept);
    connect(btnNovo, &QPushButton::clicked, this, &TOF_Usuario::btnNovoClick);
    connect(btnEditar, &QPushButton::clicked, this, &TOF_Usuario::btnEditarClick);
    connect(btnExcluir, &QPushButton::clicked, this, &TOF_Usuario::btnExcluirClick);
    connect(btnSalvar, &QPushButton::clicked, this, &TOF_Usuario::btnSalvarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TOF_Usuario::btnCancelarClick);
    connect(btnPermissoes, &QPushButton::clicked, this, &TOF_Usuario::btnPermissoesClick);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAcrescenta, &QPushButton::clicked, this, &TOF_Usuario::btnAcrescentaClick);
    connect(btnRetira, &QPushButton::clicked, this, &TOF_Usuario::btnRetiraClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &TOF_Usuario::SpeedButton1Click);
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 1)
            TabCadShow();
        else if (index == 2)
            TabPerShow();
    });

    PageControl->setTabEnabled(1, false);
    PageControl->setTabEnabled(2, false);
    setBotoes(true, true, true, false, false);
    btnPermissoes->setEnabled(false);
}

TOF_Usuario::~TOF_Usuario() = default;

void TOF_Usuario::setBotoes(bool novo, bool editar, bool excluir, bool salvar, bool cancelar)
{
    btnNovo->setEnabled(novo);
    btnEditar->setEnabled(editar);
    btnExcluir->setEnabled(excluir);
    btnSalvar->setEnabled(salvar);
    btnCancelar->setEnabled(cancelar);
}

QVariant TOF_Usuario::usuarioAtual() const
{
    return DM->OS_Usuario->value(QStringLiteral("COD_USUARIO"));
}

void TOF_Usuario::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TOF_Usuario::FormShow()
{
    novoUsuario = QStringLiteral("N");
    Dataset *users = DM->OS_Usuario;
    users->close();
    users->setSelectSql(QStringLiteral("select * from O_Usuario"));
    users->open();
    users->first();
    DBGrid1->setDataset(users);
    DBGrid1->setColumns({{QStringLiteral("COD_USUARIO"), QStringLiteral("COD. USUARIO")},
                         {QStringLiteral("NOME_COMPLETO"), QStringLiteral("NOME")},
                         {QStringLiteral("LOGON"), QString()}});
    edtNome->bind(users, QStringLiteral("NOME_COMPLETO"));
    edtLogon->bind(users, QStringLiteral("LOGON"));
    DBEdit1->bind(users, QStringLiteral("COD_EMP"));
    PageControl->setCurrentIndex(0);
    DBGrid1->setFocus();
}

void TOF_Usuario::DBGrid1CellClick()
{
    btnPermissoes->setEnabled(DM->OS_Usuario->value(QStringLiteral("LOGON")).toString().trimmed()
                              != QLatin1String("ADMIN"));
}

void TOF_Usuario::mostraPesquisa()
{
    PageControl->setTabEnabled(0, true);
    PageControl->setCurrentIndex(0);
    PageControl->setTabEnabled(1, false);
    PageControl->setTabEnabled(2, false);
}

void TOF_Usuario::mostraCadastro()
{
    DBEdit3->clear();
    PageControl->setTabEnabled(1, true);
    PageControl->setCurrentIndex(1);
    PageControl->setTabEnabled(0, false);
    setBotoes(false, false, false, true, true);
    edtNome->setFocus();
}

void TOF_Usuario::btnNovoClick()
{
    novoUsuario = QStringLiteral("S");
    DM->OS_Usuario->append();
    m_codigoSorteado = usuarioAtual();
    m_concedidas.clear();
    mostraCadastro();
}

void TOF_Usuario::btnEditarClick()
{
    if (DM->OS_Usuario->isEmpty())
        return;
    novoUsuario = QStringLiteral("N");
    abreRotinas();
    DM->OS_Usuario->edit();
    mostraCadastro();
}

void TOF_Usuario::TabCadShow()
{
    if (novoUsuario == QLatin1String("S")) {
        edtLogon->setEnabled(true);
        return;
    }
    Dataset *users = DM->OS_Usuario;
    const bool locked = users->value(QStringLiteral("LOGON")).toString().trimmed() == QLatin1String("ADMIN")
        || users->value(QStringLiteral("COD_USUARIO")).toInt() == 1;
    edtLogon->setEnabled(!locked);
}

void TOF_Usuario::btnSalvarClick()
{
    Dataset *users = DM->OS_Usuario;
    try {
        if (novoUsuario == QLatin1String("S") || !DBEdit3->text().isEmpty())
            users->setValue(QStringLiteral("SENHA"), kx::hashSenha(DBEdit3->text()));
        const bool novo = users->state() == Dataset::State::Insert;
        users->post();
        // Another desk may have taken the drawn code meanwhile: the rights
        // follow the code the user was written under.
        if (novo)
            kx::app::fixaDireitosDoNovo(*DM, m_codigoSorteado, usuarioAtual(), m_concedidas);
        DM->Tran_Main->commitRetaining();
        m_concedidas.clear();
    } catch (const Abort &) {
        return; // a box's refusal, already shown
    } catch (const DbError &e) {
        kx::ui::showSaveError(e);
        return;
    }
    DBEdit3->clear();
    novoUsuario = QStringLiteral("N");
    setBotoes(true, true, true, false, false);
    mostraPesquisa();
}

void TOF_Usuario::btnCancelarClick()
{
    {
        // The grid would move to a neighbour while the new row goes, and
        // moving posts the row being cancelled.
        const QSignalBlocker block(DBGrid1->selectionModel());
        descartaNovo();
    }
    DBEdit3->clear();
    const bool any = !DM->OS_Usuario->isEmpty();
    setBotoes(true, any, any, false, false);
    mostraPesquisa();
}

void TOF_Usuario::btnExcluirClick()
{
    novoUsuario = QStringLiteral("N");
    Dataset *users = DM->OS_Usuario;
    if (users->isEmpty())
        return;
    if (users->value(QStringLiteral("LOGON")).toString().trimmed() == QLatin1String("ADMIN")) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, QStringLiteral("Não é permitido excluir o Administrador(ADMIN)"));
        return;
    }
    if (!kx::ui::dialogs().confirm(QStringLiteral("Elimina o registro corrente ?")))
        return;
    const QVariant usuario = usuarioAtual();
    kx::data::inSavepoint(DM->DB_Main, DM->Tran_Main, QStringLiteral("EXCLUI_USUARIO"), [&] {
        kx::app::apagaDireitos(*DM, usuario);
        users->remove();
    });
    DM->Tran_Main->commitRetaining();
    const bool any = !users->isEmpty();
    btnNovo->setEnabled(true);
    btnSalvar->setEnabled(false);
    btnCancelar->setEnabled(false);
    btnEditar->setEnabled(any);
    btnExcluir->setEnabled(any);
}

void TOF_Usuario::btnPermissoesClick()
{
    const QString typed = InputSenha(QStringLiteral("ACESSO RESTRITO"),
                                     QStringLiteral("Rotina autorizada somente para o ADMINISTRADOR.\r\nEntre com a "
                                                    "senha do Administrador."));
    const QString admin = frmMain ? frmMain->senhaAdmin : QString();
    if (admin.isEmpty() || !kx::confereSenha(typed, admin)) {
        kx::ui::dialogs().showMessage(QStringLiteral("Senha do Administrador Incorreta !"));
        return;
    }
    if (novoUsuario != QLatin1String("S")) {
        novoUsuario = QStringLiteral("N");
        setBotoes(false, false, false, false, false);
    }
    PageControl->setTabEnabled(2, true);
    PageControl->setCurrentIndex(2);
    PageControl->setTabEnabled(0, false);
    PageControl->setTabEnabled(1, false);
    Dataset *users = DM->OS_Usuario;
    Panel3->setText(users->value(QStringLiteral("LOGON")).toString().trimmed() + QStringLiteral(" - ")
                    + users->value(QStringLiteral("NOME_COMPLETO")).toString().trimmed());
    TabPerShow();
}

void TOF_Usuario::abreRotinas()
{
    for (Dataset *ds : {QRotina, QPermissao}) {
        ds->close();
        ds->setParam(QStringLiteral("usu"), usuarioAtual());
        ds->open();
    }
    gridRotinas->setDataset(QRotina);
    gridPermissoes->setDataset(QPermissao);
    gridRotinas->setColumns({{QStringLiteral("DESCRICAO"), QString()}});
    gridPermissoes->setColumns({{QStringLiteral("DESCRICAO"), QString()}});
    btnRetira->setEnabled(!QPermissao->isEmpty());
    btnAcrescenta->setEnabled(!QRotina->isEmpty());
}

void TOF_Usuario::TabPerShow()
{
    abreRotinas();
}

void TOF_Usuario::alteraPermissao(const QString &sql, const QVariant &rotina)
{
    Query *q = DM->Q;
    q->close();
    q->setSql(sql);
    q->setParam(QStringLiteral("usu"), usuarioAtual());
    q->setParam(QStringLiteral("rotina"), rotina);
    try {
        q->exec();
    } catch (const DbError &e) {
        // Another desk granted the same routine since the lists were read:
        // the lists, read again, show it.
        if (!e.isDuplicateKey() && !e.isLockConflict())
            throw;
    }
    DM->Tran_Main->commitRetaining();
    abreRotinas();
}

void TOF_Usuario::btnAcrescentaClick()
{
    if (QRotina->isEmpty())
        return;
    const QString rotina = QRotina->value(QStringLiteral("COD_ROTINA")).toString();
    alteraPermissao(QStringLiteral("insert into O_permissoes values(:usu, :rotina)"), rotina);
    if (DM->OS_Usuario->state() == Dataset::State::Insert)
        m_concedidas << rotina;
}

void TOF_Usuario::btnRetiraClick()
{
    if (QPermissao->isEmpty())
        return;
    const QString rotina = QPermissao->value(QStringLiteral("COD_ROTINA")).toString();
    alteraPermissao(QStringLiteral("delete from O_permissoes where  cod_rotina = :rotina and cod_usuario = :usu"), rotina);
    m_concedidas.removeAll(rotina);
}

void TOF_Usuario::descartaNovo()
{
    Dataset *users = DM->OS_Usuario;
    const bool novo = users->state() == Dataset::State::Insert;
    users->cancel();
    if (novo && !m_concedidas.isEmpty()) {
        kx::app::retiraConcedidas(*DM, m_codigoSorteado, m_concedidas);
        DM->Tran_Main->commitRetaining();
    }
    m_concedidas.clear();
}

void TOF_Usuario::SpeedButton1Click()
{
    setBotoes(true, true, true, false, false);
    mostraPesquisa();
}

void TOF_Usuario::FormClose()
{
    Dataset *users = DM->OS_Usuario;
    if (users->state() != Dataset::State::Browse && users->state() != Dataset::State::Inactive) {
        const QSignalBlocker block(DBGrid1->selectionModel());
        descartaNovo();
    }
    if (!frmMain)
        return;
    // The logged user's row stays current: new rows are stamped with it.
    users->locate(QStringLiteral("COD_USUARIO"), frmMain->codUsuarioLogado);
    frmMain->reaplicaDireitos();
}

void TOF_Usuario::done(int result)
{
    if (!m_fechado) {
        m_fechado = true;
        try {
            FormClose();
        } catch (const DbError &e) {
            kx::ui::dialogs().message(kx::ui::MessageKind::Error, e.message());
        }
    }
    kx::ui::Form::done(result);
}
