#include "registers/UEmpresas.h"

#include "common/DocumentValidation.h"
#include "common/KordexIni.h"
#include "common/TextRoutines.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/cert/CertificateDialog.h"
#include "platform/cert/SecretStore.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/sys/Process.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Application.h"
#include "platform/ui/DialogService.h"
#include "registers/BarraRegistro.h"
#include "registers/OQ_Empresas.h"
#include "registers/OU_CCusto.h"
#include "registers/OU_Lotacao.h"
#include "registers/OU_LotacaoRegras.h"
#include "registers/OU_SIND.h"
#include "registers/PU_tomador.h"
#include "registers/PU_tomadorRegras.h"
#include "registers/TU_CRFGTS.h"
#include "registers/TU_CRINSS.h"
#include "registers/TU_Cnae.h"
#include "registers/TU_Fpas.h"
#include "registers/TU_Natuj.h"
#include "registers/OU_SN.h"
#include "registers/UEmpresasPesquisa.h"
#include "registers/UEmpresasRegras.h"

#include <QApplication>
#include <QCheckBox>
#include <QPixmap>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace kx::registers;
using kx::ui::Button;
using kx::ui::MessageKind;
using kx::ui::dialogs;

namespace {

const QString MascaraCpf = QStringLiteral("000.000.000-00;1;_");
const QString MascaraCnpj = QStringLiteral("00.000.000/0000-00;1;_");
const QString MascaraPis = QStringLiteral("000.00000.00-0;1;_");

template <class T>
T *campo(QWidget *parent, Dataset *ds, const char *field)
{
    auto *c = new T(parent);
    c->bind(ds, QString::fromLatin1(field));
    return c;
}

BarraRegistro::Opcoes opcoes()
{
    BarraRegistro::Opcoes o;
    o.titulo = QStringLiteral("Cadastro de Empresas");
    o.legendasMovimentos = {QStringLiteral("Pri&meiro"), QStringLiteral("&Anterior"), QStringLiteral("Pró&ximo"),
                            QStringLiteral("&Ultimo")};
    o.gravaNaBarra = false;
    return o;
}

QPushButton *botao(const QString &texto, QWidget *parent)
{
    auto *b = new QPushButton(texto, parent);
    b->setAutoDefault(false);
    return b;
}

// Controls side by side in one row of a form layout.
QWidget *linha(std::initializer_list<QWidget *> controles)
{
    auto *w = new QWidget;
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget *c : controles)
        l->addWidget(c);
    return w;
}

const QString TextoDesoneracao = QStringLiteral(
    "ATIVIDADES COM DESONERAÇÃO DA FOLHA DE PAGAMENTO\n"
    "Contribuição Previdenciária sobre a Receita Bruta (CPRB) - Lei 12.546/2011, arts. 7º a 9º\n\n"
    "Contribuição previdenciária sobre a receita bruta à alíquota de 1% (art. 8º, redação original):\n"
    "- empresas que fabricam os produtos listados no Anexo I da Lei 12.546/2011 pelos códigos da TIPI "
    "(confecções, couros e calçados, têxteis, móveis, autopeças, máquinas e equipamentos, entre outros);\n"
    "- transporte rodoviário de cargas (CNAE 4930-2), transporte aéreo e marítimo, navegação de travessia, "
    "serviços de manutenção e reparação de aeronaves e de embarcações;\n"
    "- empresas jornalísticas e de radiodifusão sonora e de sons e imagens.\n\n"
    "Contribuição previdenciária sobre a receita bruta à alíquota de 2% (art. 7º, redação original):\n"
    "- serviços de tecnologia da informação e de tecnologia da informação e comunicação (TI e TIC);\n"
    "- teleatendimento (call center);\n"
    "- construção civil (CNAE 412, 432, 433 e 439) e obras de infraestrutura (CNAE 421, 422, 429 e 431);\n"
    "- transporte rodoviário coletivo de passageiros (CNAE 4921-3 e 4922-1) e transporte ferroviário "
    "e metroferroviário de passageiros (CNAE 4912-4).\n\n"
    "A partir de 12/2015 a Lei 13.161/2015 elevou as alíquotas (1% passou a 1,5% ou 2,5%, conforme a atividade, "
    "e 2% passou a 3% ou 4,5%) e tornou a opção anual, feita no pagamento da contribuição de janeiro.\n"
    "A Lei 14.784/2023 prorrogou a desoneração até 31/12/2027 e a Lei 14.973/2024 estabeleceu a reoneração "
    "gradual da folha de 2025 a 2027.\n"
    "Informe em \"% Desoneração da Folha\" (página Pessoal) a alíquota em vigor para a empresa.");
const QString TextoAtividadesSN = QStringLiteral(
    "ATIVIDADES DO SIMPLES NACIONAL - Lei Complementar 123/2006, art. 18 (redação da LC 155/2016)\n\n"
    "Anexo III (§ 5º-B e § 5º-D): creche, pré-escola e ensino fundamental, escolas técnicas, profissionais e de "
    "ensino médio, de línguas, artes, cursos técnicos e gerenciais; agência terceirizada de correios; agência de "
    "viagem e turismo; centro de formação de condutores; agência lotérica; serviços de instalação, de reparos e de "
    "manutenção em geral, usinagem, solda, tratamento e revestimento em metais; transporte municipal de passageiros "
    "e fretamento; escritórios de serviços contábeis; produções cinematográficas, audiovisuais, artísticas e "
    "culturais; corretagem de seguros; academias de dança, capoeira, ioga e artes marciais; academias de "
    "atividades físicas, desportivas, de natação e escolas de esportes; elaboração de programas de computadores "
    "customizáveis; licenciamento ou cessão de direito de uso de programas de computação; planejamento, "
    "confecção, manutenção e atualização de páginas eletrônicas; empresas montadoras de estandes para feiras; "
    "laboratórios de análises clínicas ou de patologia clínica; serviços de tomografia, diagnósticos médicos por "
    "imagem, registros gráficos e métodos óticos, ressonância magnética; serviços de prótese em geral; "
    "fisioterapia; locação de bens imóveis e corretagem de imóveis; e as atividades do Anexo V quando o fator r "
    "(folha de salários dos 12 meses / receita bruta dos 12 meses) for igual ou superior a 28%.\n\n"
    "Anexo IV (§ 5º-C): construção de imóveis e obras de engenharia em geral, inclusive sob a forma de "
    "subempreitada, execução de projetos e serviços de paisagismo e decoração de interiores; serviço de vigilância, "
    "limpeza ou conservação; serviços advocatícios. A contribuição patronal previdenciária (CPP) é recolhida "
    "à parte, fora do DAS, e o fator r não se aplica.\n\n"
    "Anexo V (§ 5º-I): medicina, inclusive laboratorial e enfermagem, medicina veterinária, odontologia e "
    "prótese dentária; psicologia, psicanálise, terapia ocupacional, acupuntura, podologia, fonoaudiologia, "
    "clínicas de nutrição e de vacinação e bancos de leite; serviços de comissaria, de despachantes, de tradução e "
    "de interpretação; arquitetura, engenharia, medição, cartografia, topografia, geologia, geodésia, testes, "
    "suporte e análises técnicas e tecnológicas, pesquisa, design, desenho e agronomia; representação comercial e "
    "demais atividades de intermediação de negócios e serviços de terceiros; perícia, leilão e avaliação; "
    "auditoria, economia, consultoria, gestão, organização, controle e administração; jornalismo e publicidade; "
    "agenciamento, exceto de mão de obra; outras atividades do setor de serviços de natureza técnica, científica, "
    "desportiva, artística ou cultural que constituam profissão regulamentada. Com fator r igual ou superior a "
    "28%, essas atividades passam ao Anexo III.\n\n"
    "Anexo VI: extinto a partir de 01/01/2018 pela LC 155/2016; suas atividades passaram ao Anexo V.");

QWidget *paginaDeTexto(const QString &texto)
{
    auto *pagina = new QWidget;
    auto *l = new QVBoxLayout(pagina);
    auto *t = new QPlainTextEdit(texto, pagina);
    t->setReadOnly(true);
    l->addWidget(t);
    return pagina;
}

void defineMascara(Dataset *ds, const char *field, const QString &mask)
{
    if (Field *f = ds->isOpen() ? ds->findField(QString::fromLatin1(field)) : nullptr)
        f->setEditMask(mask);
}

} // namespace

TfrmEmpresas::TfrmEmpresas(QWidget *parent)
    : FormRegistro(QStringLiteral("frmEmpresas"), opcoes(), &TDM::OS_Empresas, parent)
{
    setWindowFlag(Qt::FramelessWindowHint);
    Dataset *emp = DM->OS_Empresas;
    Dataset *soc = DM->OS_Socios;

    PanelTopo = Barra->PanelTopo;
    SpeedButton2 = botao(QStringLiteral("&Centro Custo"), PanelTopo);
    btnRel = botao(QStringLiteral("&Lista"), PanelTopo);
    Barra->LayoutBotoes->insertWidget(Barra->LayoutBotoes->indexOf(btnFec), SpeedButton2);
    Barra->LayoutBotoes->insertWidget(Barra->LayoutBotoes->indexOf(btnFec), btnRel);

    // PESQUISA
    auto *pes = new QVBoxLayout(TabPesquisa);
    DBGrid1 = new kx::ui::DataGrid(TabPesquisa);
    DBGrid1->setDataset(emp);
    DBGrid1->setItemDelegate(new CorEmpresaDelegate(DBGrid1));
    pes->addWidget(DBGrid1);
    pes->addWidget(new QLabel(QStringLiteral("Digite o    Código da Empresa    ou    qualquer parte da Razão Social da "
                                             "Empresa     e    tecle ENTER    ou    (ENTER) para todas"),
                              TabPesquisa));
    edtPes = new QLineEdit(TabPesquisa);
    pes->addWidget(edtPes);
    rgAtividade = new kx::ui::RadioGroup(QStringLiteral(" Aparecer na lista acima empresas... "),
                                         {QStringLiteral("Ativas"), QStringLiteral("Inativas"),
                                          QStringLiteral("Ativas e Inativas")},
                                         TabPesquisa);
    rgAtividade->setItemIndex(0);
    rgOrdem = new kx::ui::RadioGroup(QStringLiteral(" ORDEM para Todas Empresas "),
                                     {QStringLiteral("Código de Empresa"), QStringLiteral("Razão Social"),
                                      QStringLiteral("CNPJ/CPF"), QStringLiteral("Endereço(Cidade/Bairro)")},
                                     TabPesquisa);
    rgOrdem->setItemIndex(1);
    auto *grupos = new QHBoxLayout;
    grupos->addWidget(rgAtividade);
    grupos->addWidget(rgOrdem);
    pes->addLayout(grupos);

    // CADASTRO
    auto *cad = new QVBoxLayout(TabCadastro);
    auto *id = new QFormLayout;
    cad->addLayout(id);
    edtCodigo = campo<kx::ui::DataEdit>(TabCadastro, emp, "COD_EMP");
    edtRazao = campo<kx::ui::DataEdit>(TabCadastro, emp, "RAZAO_SOCIAL");
    rgTipoInscricao = new kx::ui::RadioGroup(QStringLiteral("Escolha o Tipo de Inscrição:"),
                                             {QStringLiteral("CNPJ"), QStringLiteral("CPF")}, TabCadastro);
    edtInscricao = campo<kx::ui::DataEdit>(TabCadastro, emp, "CPF_CNPJ");
    cmbEstado = campo<kx::ui::DataComboBox>(TabCadastro, emp, "ESTADO");
    {
        QList<QPair<QString, QString>> ufs;
        for (const char *uf : {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                               "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"})
            ufs.append({QString::fromLatin1(uf), QString::fromLatin1(uf)});
        cmbEstado->setItems(ufs);
    }
    edtInscEstadual = campo<kx::ui::DataEdit>(TabCadastro, emp, "INSCRICAO_ESTADUAL");
    edtInscMunicipal = campo<kx::ui::DataEdit>(TabCadastro, emp, "INSCRICAO_MUNICIPAL");
    edtEndereco = campo<kx::ui::DataEdit>(TabCadastro, emp, "ENDERECO");
    edtNumero = campo<kx::ui::DataEdit>(TabCadastro, emp, "NUMERO");
    edtComplemento = campo<kx::ui::DataEdit>(TabCadastro, emp, "COMPLEMENTO");
    edtBairro = campo<kx::ui::DataEdit>(TabCadastro, emp, "BAIRRO");
    edtCidade = campo<kx::ui::DataEdit>(TabCadastro, emp, "CIDADE");
    edtCep = campo<kx::ui::DataEdit>(TabCadastro, emp, "CEP");
    edtContato = campo<kx::ui::DataEdit>(TabCadastro, emp, "CONTATO");
    edtTelefones = campo<kx::ui::DataEdit>(TabCadastro, emp, "TELEFONES");
    edtEmail = campo<kx::ui::DataEdit>(TabCadastro, emp, "EMAIL");
    chkAtiva = campo<kx::ui::DataCheckBox>(TabCadastro, emp, "ATIVA");
    chkAtiva->setText(QStringLiteral("Ativa ?"));
    edtNumSerie = campo<kx::ui::DataEdit>(TabCadastro, emp, "NUM_SERIE");
    rgRegime = new kx::ui::RadioGroup(QStringLiteral("Regime"), {QStringLiteral("Caixa"), QStringLiteral("Competência")},
                                      TabCadastro);
    rgGrupoESocial = campo<kx::ui::DataRadioGroup>(TabCadastro, emp, "MPISO");
    rgGrupoESocial->setTitle(QStringLiteral("Grupo E-social"));
    rgGrupoESocial->setItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    rgGrupoESocial->setValues({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    edtNatuj = campo<kx::ui::DataEdit>(TabCadastro, emp, "NATUJ");
    edtCnae = campo<kx::ui::DataEdit>(TabCadastro, emp, "ATIVI");
    edtCartorio = campo<kx::ui::DataEdit>(TabCadastro, emp, "CARTORIO");
    edtCartorio->setMaxLength(12);
    chkSindicalizada = campo<kx::ui::DataCheckBox>(TabCadastro, emp, "SINDICALIZADA");
    chkSindicalizada->setText(QStringLiteral("Sindicalizada?"));
    edtSmpg = campo<kx::ui::DataEdit>(TabCadastro, emp, "SMPG");
    edtDiaCobranca = campo<kx::ui::DataEdit>(TabCadastro, emp, "DIA_COBRANCA");
    edtDataf = campo<kx::ui::DataEdit>(TabCadastro, emp, "DATAF");
    edtDeati = campo<kx::ui::DataEdit>(TabCadastro, emp, "DEATI");
    edtCapital = campo<kx::ui::DataEdit>(TabCadastro, emp, "CAPITAL");
    chkCondominio = campo<kx::ui::DataCheckBox>(TabCadastro, emp, "MCONDO");
    chkCondominio->setText(QStringLiteral("Condomínio ?"));
    // the service list of the law: the item number goes into the column
    QServicos = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("QServicos"), this);
    QServicos->setSelectSql(
        QStringLiteral("select COD_SERV, COD_SERV || '  ' || DESCRICAO as LEGENDA from T_SERVICO order by COD_SERV"));
    cmbCodServ = campo<kx::ui::DataLookupCombo>(TabCadastro, emp, "COD_SERV");
    cmbCodServ->setObjectName(QStringLiteral("cmbCodServ"));
    cmbCodServ->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbCodServ->setMinimumContentsLength(40);
    id->addRow(QStringLiteral("Código:"), edtCodigo);
    id->addRow(QStringLiteral("Razão Social:"), edtRazao);
    id->addRow(rgTipoInscricao, edtInscricao);
    id->addRow(QStringLiteral("UF:"), cmbEstado);
    id->addRow(QStringLiteral("Insc.Est./RG:"), edtInscEstadual);
    id->addRow(QStringLiteral("Insc.Munic:"), edtInscMunicipal);
    id->addRow(QStringLiteral("Endereço:"), edtEndereco);
    id->addRow(QStringLiteral("Número:"), edtNumero);
    id->addRow(QStringLiteral("Complemento:"), edtComplemento);
    id->addRow(QStringLiteral("Bairro:"), edtBairro);
    id->addRow(QStringLiteral("Cidade:"), edtCidade);
    id->addRow(QStringLiteral("CEP:"), edtCep);
    id->addRow(QStringLiteral("Contato:"), edtContato);
    id->addRow(QStringLiteral("Telefones:"), edtTelefones);
    id->addRow(QStringLiteral("E-mail:"), edtEmail);
    id->addRow(chkAtiva);
    btnCertificado = botao(QStringLiteral("..."), TabCadastro);
    id->addRow(QStringLiteral("Número de Série do Certificado Digital"),
               linha({edtNumSerie, btnCertificado,
                      new QLabel(QStringLiteral("Att: Instalar certif.A1, marcar como exportável"), TabCadastro)}));
    imgLogo = new QLabel(TabCadastro);
    imgLogo->setFixedSize(160, 80);
    imgLogo->setScaledContents(true);
    imgLogo->installEventFilter(this);
    btnLogo = botao(QStringLiteral("&Capturar Logo"), TabCadastro);
    id->addRow(imgLogo, btnLogo);
    id->addRow(rgRegime, rgGrupoESocial);
    btnNatuj = botao(QStringLiteral("..."), TabCadastro);
    lblNatuj = new QLabel(TabCadastro);
    id->addRow(QStringLiteral("Natureza Jurídica :"), linha({edtNatuj, btnNatuj, lblNatuj}));
    btnCnae = botao(QStringLiteral("..."), TabCadastro);
    lblCnae = new QLabel(TabCadastro);
    id->addRow(QStringLiteral("CNAE :"), linha({edtCnae, btnCnae, lblCnae}));
    lblCnaeFpas = new QLabel(TabCadastro);
    lblCnaeGrisco = new QLabel(TabCadastro);
    lblCnaeRat = new QLabel(TabCadastro);
    id->addRow(QStringLiteral("Valores sugeridos da tabela CNAE ->"), linha({lblCnaeFpas, lblCnaeGrisco, lblCnaeRat}));
    id->addRow(QStringLiteral("CEI p/ gerar SEFIP:"), edtCartorio);
    edtCdSind = campo<kx::ui::DataEdit>(TabCadastro, emp, "CDSIND");
    btnSindicato = botao(QStringLiteral("..."), TabCadastro);
    id->addRow(QStringLiteral("Sindicato Empregador:"), linha({edtCdSind, btnSindicato}));
    id->addRow(chkSindicalizada, chkCondominio);
    id->addRow(QStringLiteral("% s/ Sal.Mínimo Honorário:"), edtSmpg);
    id->addRow(QStringLiteral("Dia Venc. Hono.:"), edtDiaCobranca);
    id->addRow(QStringLiteral("Fundação:"), edtDataf);
    id->addRow(QStringLiteral("Encerr.:"), edtDeati);
    id->addRow(QStringLiteral("Capital Social:"), edtCapital);
    id->addRow(QStringLiteral("Cod.Serviço :"), cmbCodServ);
    btnLotacao = botao(QStringLiteral(" Estabelecimentos/Obras (1005)"), TabCadastro);
    btnAmbiente = botao(QStringLiteral(" Ambiente/Centro Custo(1060)"), TabCadastro);
    btnTomador = botao(QStringLiteral("Tomadores/Lotações (1020)"), TabCadastro);
    id->addRow(linha({btnLotacao, btnAmbiente, btnTomador}));
    DBGridTomador = new kx::ui::DataGrid(TabCadastro);
    DBGridTomador->setDataset(DM->PS_Tomador);
    colunasGrade(DBGridTomador, {{QStringLiteral("COD_TOMADOR"), QStringLiteral("Cod.Tom")},
                               {QStringLiteral("CEI_CNPJ"), QStringLiteral("NRINSC")},
                               {QStringLiteral("TPLOTACAO"), QStringLiteral("TL")}});
    DBGridTomador->setMaximumHeight(120);
    id->addRow(DBGridTomador);
    edtCep->setEditMask(QStringLiteral("00000-000"));
    edtTelefones->setEditMask(QStringLiteral("(##)#####-#### (##)#####-####"));

    PageControl2 = new QTabWidget(TabCadastro);
    cad->addWidget(PageControl2);

    // Sócios
    TabSocios = new QWidget;
    auto *socios = new QVBoxLayout(TabSocios);
    PageSocios = new QTabWidget(TabSocios);
    socios->addWidget(PageSocios);
    TabListagem = new QWidget;
    auto *lis = new QVBoxLayout(TabListagem);
    DBGridSocios = new kx::ui::DataGrid(TabListagem);
    DBGridSocios->setDataset(soc);
    lis->addWidget(DBGridSocios);
    btnIncluirSocio = botao(QStringLiteral("Incluir Sócio"), TabListagem);
    btnAlterarSocio = botao(QStringLiteral("Alterar Sócio"), TabListagem);
    btnExcluirSocio = botao(QStringLiteral("Excluir Sócio"), TabListagem);
    auto *bs = new QHBoxLayout;
    for (QPushButton *b : {btnIncluirSocio, btnAlterarSocio, btnExcluirSocio})
        bs->addWidget(b);
    lis->addLayout(bs);
    PageSocios->addTab(TabListagem, QStringLiteral("Listagem"));
    TabEdicao = new QWidget;
    auto *edi = new QFormLayout(TabEdicao);
    edtCodSocio = campo<kx::ui::DataEdit>(TabEdicao, soc, "COD_SOCIO");
    edtCodSocio->setReadOnly(true);
    edtNomeSocio = campo<kx::ui::DataEdit>(TabEdicao, soc, "NOME_SOCIO");
    cmbCargo = campo<kx::ui::DataComboBox>(TabEdicao, soc, "CARGO");
    cmbCargo->setEditable(true);
    {
        QList<QPair<QString, QString>> cargos;
        for (const QString &c : {QStringLiteral("SÓCIO-ADMINISTRADOR"), QStringLiteral("SÓCIO"),
                                 QStringLiteral("TITULAR"), QStringLiteral("SÓCIO-GERENTE"),
                                 QStringLiteral("SÓCIO-PROPRIETÁRIO"), QStringLiteral("GERENTE"),
                                 QStringLiteral("PROCURADOR"), QStringLiteral("ADMINISTRADOR"),
                                 QStringLiteral("SÓCIO-COTISTA"), QStringLiteral("PRESIDENTE")})
            cargos.append({c, c});
        cmbCargo->setItems(cargos);
    }
    rgTipoSocio = new kx::ui::RadioGroup(QString(), {QStringLiteral("CPF"), QStringLiteral("CNPJ")}, TabEdicao);
    edtCpfSocio = campo<kx::ui::DataEdit>(TabEdicao, soc, "CPF");
    edtCI = campo<kx::ui::DataEdit>(TabEdicao, soc, "CI");
    edtPercCapital = campo<kx::ui::DataEdit>(TabEdicao, soc, "PERC_CAPITAL");
    chkAssina = campo<kx::ui::DataCheckBox>(TabEdicao, soc, "ASSINA");
    chkAssina->setText(QStringLiteral("Assina pela Empresa"));
    edtInscInss = campo<kx::ui::DataEdit>(TabEdicao, soc, "INSC_INSS");
    edtNumDep = campo<kx::ui::DataEdit>(TabEdicao, soc, "NUM_DEP");
    edtPensao = campo<kx::ui::DataEdit>(TabEdicao, soc, "PENSAO");
    chkDescInss = campo<kx::ui::DataCheckBox>(TabEdicao, soc, "DESC_INSS");
    chkDescInss->setText(QStringLiteral("Desconta INSS (11%) ?"));
    btnSalvarSocio = botao(QStringLiteral("Salvar"), TabEdicao);
    btnCancelarSocio = botao(QStringLiteral("Cancelar"), TabEdicao);
    edi->addRow(QStringLiteral("Código do Sócio :"), edtCodSocio);
    edi->addRow(QStringLiteral("Nome do Sócio/Titular :"), edtNomeSocio);
    edi->addRow(QStringLiteral("Cargo :"), cmbCargo);
    edi->addRow(rgTipoSocio, edtCpfSocio);
    edi->addRow(QStringLiteral("Identidade :"), edtCI);
    edi->addRow(QStringLiteral("Percentual de Capital :"), edtPercCapital);
    edi->addRow(chkAssina);
    edi->addRow(new QLabel(QStringLiteral(" Informações p/ Recibo de Pro-Labore "), TabEdicao));
    edi->addRow(QStringLiteral("PIS/NIT:"), edtInscInss);
    edi->addRow(QStringLiteral("Quantidade de Dependentes:"), edtNumDep);
    edi->addRow(QStringLiteral("Valor de Pensão p/ Ded.IR:"), edtPensao);
    edi->addRow(chkDescInss);
    edi->addRow(btnSalvarSocio, btnCancelarSocio);
    PageSocios->addTab(TabEdicao, QStringLiteral("Edição"));
    DBGridLotacao = new kx::ui::DataGrid(TabSocios);
    DBGridLotacao->setDataset(DM->OS_Lotacao);
    colunasGrade(DBGridLotacao, {{QStringLiteral("CODLOTACAO"), QStringLiteral("Cod.Estab.")},
                               {QStringLiteral("NRINSC"), QString()},
                               {QStringLiteral("TPINSC"), QStringLiteral("Tp Caepf")}});
    DBGridCCusto = new kx::ui::DataGrid(TabSocios);
    DBGridCCusto->setDataset(DM->OS_Ccusto);
    colunasGrade(DBGridCCusto, {{QStringLiteral("COD_CCUSTO"), QString()},
                              {QStringLiteral("DESCRICAO"), QString()},
                              {QStringLiteral("risco"), QString()},
                              {QStringLiteral("risco1"), QString()},
                              {QStringLiteral("risco2"), QString()},
                              {QStringLiteral("risco3"), QString()}});
    auto *grades = new QHBoxLayout;
    grades->addWidget(DBGridLotacao);
    grades->addWidget(DBGridCCusto);
    socios->addLayout(grades);
    PageControl2->addTab(TabSocios, QStringLiteral("Sócios"));

    // Pessoal
    TabPessoal = new QWidget;
    auto *pe = new QFormLayout(TabPessoal);
    edtCodRec = campo<kx::ui::DataEdit>(TabPessoal, emp, "CODREC");
    edtCodGps = campo<kx::ui::DataEdit>(TabPessoal, emp, "CODGPS");
    edtFpas = campo<kx::ui::DataEdit>(TabPessoal, emp, "FPAS");
    edtCodTer = campo<kx::ui::DataEdit>(TabPessoal, emp, "CODTER");
    edtMesDissidio = campo<kx::ui::DataEdit>(TabPessoal, emp, "MESDISSIDIO");
    edtPat = campo<kx::ui::DataEdit>(TabPessoal, emp, "PAT");
    edtFap = campo<kx::ui::DataEdit>(TabPessoal, emp, "FAP");
    edtPerDesfol = campo<kx::ui::DataEdit>(TabPessoal, emp, "PER_DESFOL");
    chkMarcaCCusto = campo<kx::ui::DataCheckBox>(TabPessoal, emp, "MARCA_CCUSTO");
    chkMarcaCCusto->setText(QStringLiteral("Utiliza Tomador como Centro de Custo ?"));
    chkQuinquenio = campo<kx::ui::DataCheckBox>(TabPessoal, emp, "MQUINQUENIO");
    chkQuinquenio->setText(
        QStringLiteral("Quinquênio -> Marca p/ mostrar no Lembrete (tela principal do programa)?"));
    btnCodRec = botao(QStringLiteral("..."), TabPessoal);
    btnCodGps = botao(QStringLiteral("..."), TabPessoal);
    btnFpas = botao(QStringLiteral("..."), TabPessoal);
    btnSindTrab = botao(QStringLiteral("..."), TabPessoal);
    edtCdSindTrab = campo<kx::ui::DataEdit>(TabPessoal, emp, "CDSIND_TRAB");
    rgArred = campo<kx::ui::DataRadioGroup>(TabPessoal, emp, "ARRED");
    rgArred->setTitle(QStringLiteral("Arredonda Contra-Cheque ?"));
    rgArred->setItems({QStringLiteral("Ex: 12,87"), QStringLiteral("Ex: 12,90"), QStringLiteral("Ex: 13,00")});
    rgArred->setValues({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    edtPonto = campo<kx::ui::DataEdit>(TabPessoal, emp, "PONTO");
    edtPonto->setReadOnly(true);
    btnPonto = botao(QStringLiteral("..."), TabPessoal);
    rgPonto = new kx::ui::RadioGroup(QStringLiteral(" Tipo de Sistema de Controle de Ponto "), itensPonto(), TabPessoal);
    rgPonto->setVisible(false);
    chkSat = campo<kx::ui::DataCheckBox>(TabPessoal, emp, "SAT");
    chkSat->setVisible(false);
    lblFap = new QLabel(QStringLiteral("Click aqui p/ pesquisar o % FAP p/ CNPJ"), TabPessoal);
    lblFap->setCursor(Qt::PointingHandCursor);
    lblFap->installEventFilter(this);
    pe->addRow(QStringLiteral("Cód.Recolhimento FGTS:"), linha({edtCodRec, btnCodRec}));
    pe->addRow(QStringLiteral("Cód.Pagamento GPS:"), linha({edtCodGps, btnCodGps}));
    pe->addRow(QStringLiteral("FPAS:"), linha({edtFpas, btnFpas}));
    pe->addRow(QStringLiteral("Código de Terceiros:"), edtCodTer);
    pe->addRow(QStringLiteral("Sindicato Trabalhadores:"), linha({edtCdSindTrab, btnSindTrab}));
    pe->addRow(QStringLiteral("Mês da Data Base :"), edtMesDissidio);
    pe->addRow(rgArred);
    pe->addRow(QStringLiteral("% PAT/RAT(Acidente Trabalho) :"),
               linha({edtPat, new QLabel(QStringLiteral("1%,2%,3%, conforme sugerido na tabela de CNAE"), TabPessoal)}));
    pe->addRow(QStringLiteral("% FAP :"), linha({edtFap, lblFap}));
    pe->addRow(QStringLiteral("% Desoneração da Folha :"), edtPerDesfol);
    pe->addRow(chkMarcaCCusto);
    pe->addRow(QStringLiteral("Tipo de Controle de Ponto :"), linha({edtPonto, btnPonto}));
    pe->addRow(rgPonto);
    pe->addRow(chkQuinquenio);
    pe->addRow(chkSat);
    pe->addRow(new QLabel(QStringLiteral("COMO INFORMAR O EMPREGADO DO MEI NA SEFIP."), TabPessoal));
    PageControl2->addTab(TabPessoal, QStringLiteral("Pessoal"));

    // Fiscal
    TabFiscal = new QWidget;
    auto *fi = new QFormLayout(TabFiscal);
    rgTributacao = new kx::ui::RadioGroup(QStringLiteral("Código de Tributação"),
                                          {QStringLiteral("Nenhum"), QStringLiteral("Simples Nacional"),
                                           QStringLiteral("Presumido"), QStringLiteral("Real"),
                                           QStringLiteral("Sem Fins Lucrativos"),
                                           QStringLiteral("Microempreendedor - MEI")},
                                          TabFiscal);
    chkICMS = campo<kx::ui::DataCheckBox>(TabFiscal, emp, "MICMS");
    chkICMS->setText(QStringLiteral("ICMS"));
    chkISS = campo<kx::ui::DataCheckBox>(TabFiscal, emp, "MISS");
    chkISS->setText(QStringLiteral("ISS"));
    chkIPI = campo<kx::ui::DataCheckBox>(TabFiscal, emp, "MIPI");
    chkIPI->setText(QStringLiteral("IPI"));
    chkCIAP = campo<kx::ui::DataCheckBox>(TabFiscal, emp, "MCIAP");
    chkCIAP->setText(QStringLiteral("CIAP"));
    chkProduto = campo<kx::ui::DataCheckBox>(TabFiscal, emp, "MPROD");
    chkProduto->setText(QStringLiteral("Produto"));
    edtCodSN = campo<kx::ui::DataEdit>(TabFiscal, emp, "COD_SN");
    edtCodSN->setReadOnly(true);
    edtCodSNSec = campo<kx::ui::DataEdit>(TabFiscal, emp, "COD_SN_SEC");
    edtCodSNSec->setReadOnly(true);
    btnSNPrincipal = botao(QStringLiteral("Selecionar Código Simples Nacional - Principal"), TabFiscal);
    btnSNSecundario = botao(QStringLiteral("Selecionar Código Simples Nacional - Secundário"), TabFiscal);
    lblSNPrincipal = new QLabel(TabFiscal);
    lblSNSecundario = new QLabel(TabFiscal);
    edtCodAcesso = campo<kx::ui::DataEdit>(TabFiscal, emp, "COD_ACESSO");
    edtCodAcesso->setEchoMode(QLineEdit::Password);
    edtCpfResp = campo<kx::ui::DataEdit>(TabFiscal, emp, "CPF_RESP");
    edtCpfResp->setEditMask(QStringLiteral("999.999.999-99"));
    fi->addRow(rgTributacao);
    auto *utiliza = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(chkICMS), static_cast<QWidget *>(chkISS), static_cast<QWidget *>(chkIPI),
                       static_cast<QWidget *>(chkCIAP), static_cast<QWidget *>(chkProduto)})
        utiliza->addWidget(w);
    fi->addRow(QStringLiteral("Utiliza"), utiliza);
    rgRegimeIcms = campo<kx::ui::DataRadioGroup>(TabFiscal, emp, "MMEPES");
    rgRegimeIcms->setTitle(QStringLiteral("Regime de apuração de ICMS"));
    rgRegimeIcms->setItems({QStringLiteral("Microempresa Estadual"), QStringLiteral("Débito / Crédito")});
    rgRegimeIcms->setValues({QStringLiteral("S"), QStringLiteral("N")});
    rgPorte = campo<kx::ui::DataRadioGroup>(TabFiscal, emp, "PORTE");
    rgPorte->setTitle(QStringLiteral("Porte"));
    rgPorte->setItems({QStringLiteral("Micro"), QStringLiteral("Peq. Porte")});
    rgPorte->setValues({QStringLiteral("S"), QStringLiteral("N")});
    chkPMIC = campo<kx::ui::DataCheckBox>(TabFiscal, emp, "PMIC");
    chkPMIC->setText(QStringLiteral("Recolhe IRPJ/CSLL Trimestral ?"));
    chkMAINV = campo<kx::ui::DataCheckBox>(TabFiscal, emp, "MAINV");
    chkMAINV->setText(QStringLiteral("Redução de percentual de presunção de lucro de 32/8%(IRPJ) e 32/12%(CSLL)  "
                                     "(Serviços Hospitalares)"));
    edtCodIrpjM = campo<kx::ui::DataEdit>(TabFiscal, emp, "CODIRPJM");
    edtCodIrpjM->setVisible(false);
    edtCodIrpjS = campo<kx::ui::DataEdit>(TabFiscal, emp, "CODIRPJS");
    edtCodIrpjS->setVisible(false);
    lblIrpjM = new QLabel(TabFiscal);
    lblIrpjS = new QLabel(TabFiscal);
    chkAlserAlcom = campo<kx::ui::DataCheckBox>(TabFiscal, emp, "ALSER_ALCOM");
    chkAlserAlcom->setText(QStringLiteral("Recolhe Simples c/ alíq. de Serv = Com ?"));
    chkAlserAlcom->setVisible(false);
    chkResumo = campo<kx::ui::DataCheckBox>(TabFiscal, emp, "RESUMO");
    chkResumo->setValues(QStringLiteral("Y"), QStringLiteral("N"));
    chkResumo->setText(QStringLiteral("Indicador de tributação sobre a folha de pagamento PIS e COFINS ?"));
    cmbCNF1 = campo<kx::ui::DataComboBox>(TabFiscal, emp, "CNF1");
    {
        QList<QPair<QString, QString>> linhas;
        for (const QString &l : linhasClassificacao())
            linhas.append({l, l.left(2)});
        cmbCNF1->setItems(linhas);
    }
    lblNotaSN1 = new QLabel(QStringLiteral("Apuração da Folha e Receita em Relatórios Diversos >>Resumo Anual"), TabFiscal);
    lblNotaSN2 = new QLabel(QStringLiteral("Apuração da Folha e Receita em Relatórios Diversos >>Resumo Anual"), TabFiscal);
    fi->addRow(linha({rgPorte, rgRegimeIcms}));
    fi->addRow(lblIrpjM);
    fi->addRow(lblIrpjS);
    fi->addRow(chkMAINV);
    fi->addRow(chkPMIC);
    fi->addRow(btnSNPrincipal, edtCodSN);
    fi->addRow(lblSNPrincipal);
    fi->addRow(lblNotaSN1);
    fi->addRow(btnSNSecundario, edtCodSNSec);
    fi->addRow(lblSNSecundario);
    fi->addRow(lblNotaSN2);
    fi->addRow(QStringLiteral("Código de Acesso"), edtCodAcesso);
    fi->addRow(QStringLiteral("CPF Responsável"), edtCpfResp);
    fi->addRow(chkAlserAlcom);
    fi->addRow(QStringLiteral("Classificação Tributária (Tabela 8 do e-Social) :"), cmbCNF1);
    fi->addRow(chkResumo);
    PageControl2->addTab(TabFiscal, QStringLiteral("Fiscal"));

    // Contábil
    TabContabil = new QWidget;
    auto *co = new QFormLayout(TabContabil);
    cmbMascara = new QComboBox(TabContabil);
    cmbMascara->setEditable(true);
    cmbMascara->addItems({QStringLiteral("9.9.9.99.999"), QStringLiteral("9.9.99.99.99.99"),
                          QStringLiteral("99.99.999.999")});
    chkMDVConta = campo<kx::ui::DataCheckBox>(TabContabil, emp, "MDVCONTA");
    chkMDVConta->setText(QStringLiteral("Digito Verificador na Conta"));
    chkMDVReduz = campo<kx::ui::DataCheckBox>(TabContabil, emp, "MDVREDUZ");
    chkMDVReduz->setText(QStringLiteral("Digito Verificador no Código Reduzido"));
    edtRJunta = campo<kx::ui::DataEdit>(TabContabil, emp, "RJUNTA");
    edtLocalReg = campo<kx::ui::DataEdit>(TabContabil, emp, "LOCALREG");
    edtDtJunta = campo<kx::ui::DataEdit>(TabContabil, emp, "DTJUNTA");
    co->addRow(QStringLiteral("Máscara do Plano Contas:"), cmbMascara);
    co->addRow(new QLabel(QStringLiteral("<- (Sem Dígito Verificador)"), TabContabil));
    co->addRow(chkMDVConta);
    co->addRow(chkMDVReduz);
    co->addRow(QStringLiteral("N° registro:"), edtRJunta);
    co->addRow(QStringLiteral("Local de registro:"), edtLocalReg);
    co->addRow(QStringLiteral("Data do Registro:"), edtDtJunta);
    PageControl2->addTab(TabContabil, QStringLiteral("Contábil"));

    // Observações
    TabObservacoes = new QWidget;
    auto *ob = new QFormLayout(TabObservacoes);
    memObs = campo<kx::ui::DataMemo>(TabObservacoes, emp, "OBS");
    edtMora = campo<kx::ui::DataEdit>(TabObservacoes, emp, "MORA_DIARIA");
    edtMulta = campo<kx::ui::DataEdit>(TabObservacoes, emp, "MULTA");
    edtJuros = campo<kx::ui::DataEdit>(TabObservacoes, emp, "JUROS");
    ob->addRow(memObs);
    ob->addRow(new QLabel(QStringLiteral("Acréscimos para cobrança de honorários"), TabObservacoes));
    ob->addRow(QStringLiteral("Mora Diaria:"), edtMora);
    ob->addRow(QStringLiteral("Multa:"), edtMulta);
    ob->addRow(QStringLiteral("Juros:"), edtJuros);
    PageControl2->addTab(TabObservacoes, QStringLiteral("Observações"));

    auto *sc = new QHBoxLayout;
    sc->addWidget(btnSal);
    sc->addWidget(btnCan);
    cad->addLayout(sc);
    focoNovo = focoEdicao = edtRazao;
    PageControl1->setTabEnabled(PageControl1->indexOf(TabCadastro), false);
    TabDesoneracao = paginaDeTexto(TextoDesoneracao);
    PageControl1->addTab(TabDesoneracao, QStringLiteral("% Desoneração Folha de Pgto"));
    TabAtividadesSN = paginaDeTexto(TextoAtividadesSN);
    PageControl1->addTab(TabAtividadesSN, QStringLiteral("Atividades Simples Nacional"));

    connect(SpeedButton2, &QPushButton::clicked, this, &TfrmEmpresas::SpeedButton2Click);
    connect(btnRel, &QPushButton::clicked, this, &TfrmEmpresas::btnRelClick);
    connect(btnSNPrincipal, &QPushButton::clicked, this, [this] { btnSNClick(1); });
    connect(btnSNSecundario, &QPushButton::clicked, this, [this] { btnSNClick(2); });
    connect(btnIncluirSocio, &QPushButton::clicked, this, &TfrmEmpresas::btnIncluirSocioClick);
    connect(btnAlterarSocio, &QPushButton::clicked, this, &TfrmEmpresas::btnAlterarSocioClick);
    connect(btnExcluirSocio, &QPushButton::clicked, this, &TfrmEmpresas::btnExcluirSocioClick);
    connect(btnSalvarSocio, &QPushButton::clicked, this, &TfrmEmpresas::btnSalvarSocioClick);
    connect(btnCancelarSocio, &QPushButton::clicked, this, &TfrmEmpresas::btnCancelarSocioClick);
    connect(edtPes, &QLineEdit::returnPressed, this, &TfrmEmpresas::AbreEmpresa);
    connect(rgAtividade, &kx::ui::RadioGroup::itemClicked, this, [this] { AbreEmpresa(); });
    connect(rgOrdem, &kx::ui::RadioGroup::itemClicked, this, [this] { AbreEmpresa(); });
    // The record's detail grids share the list's choice; a company being
    // entered or edited is not left without asking.
    auto escolhe = [this] { fechaEscolha(); };
    connect(DBGrid1, &kx::ui::DataGrid::enterPressed, this, escolhe);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, escolhe);
    connect(cmbMascara->lineEdit(), &QLineEdit::editingFinished, this, &TfrmEmpresas::cmbMascaraExit);
    connect(edtInscricao, &QLineEdit::editingFinished, this, &TfrmEmpresas::edtInscricaoExit);
    connect(rgTipoInscricao, &kx::ui::RadioGroup::itemClicked, this, [this](int i) {
        defineMascara(DM->OS_Empresas, "CPF_CNPJ", i == 0 ? MascaraCnpj : MascaraCpf);
        edtInscricao->setEditMask(i == 0 ? MascaraCnpj : MascaraCpf);
        edtInscricao->setFocus();
    });
    connect(rgTipoSocio, &kx::ui::RadioGroup::itemClicked, this, [this](int i) {
        edtCpfSocio->setEditMask(i == 1 ? MascaraCnpj : MascaraCpf);
        edtCpfSocio->setFocus();
    });
    connect(rgTributacao, &kx::ui::RadioGroup::itemClicked, this, &TfrmEmpresas::rgRegimeClick);
    connect(chkICMS, &QCheckBox::clicked, this, &TfrmEmpresas::aplicaVisibilidadeFiscal);
    connect(chkISS, &QCheckBox::clicked, this, &TfrmEmpresas::aplicaVisibilidadeFiscal);
    connect(rgRegime, &kx::ui::RadioGroup::itemClicked, this, [this](int i) {
        if (DM->OS_Empresas->state() != Dataset::State::Browse)
            DM->OS_Empresas->setValue(QStringLiteral("ATIVICO"), i == 0 ? QStringLiteral("Caixa") : QStringLiteral("Compe"));
        rgRegimeClick();
    });
    connect(edtInscInss, &kx::ui::DataEdit::editingFinished, this, [this] {
        const QString digitos = PreparaSefip(edtInscInss->text());
        if (soLiteraisDeMascara(edtInscInss->text()))
            edtInscInss->setEditMask(QString());
        else if (!digitos.isEmpty() && !ValidaPIS(digitos))
            edtInscInss->setFocus();
    });
    connect(edtCpfSocio, &QLineEdit::editingFinished, this, [this] {
        const QString texto = edtCpfSocio->text();
        if (soLiteraisDeMascara(texto)) {
            edtCpfSocio->setEditMask(QString());
            return;
        }
        const QString d = PreparaSefip(texto);
        QString erro;
        if (d.size() == 11 && !ValidaCPF(d))
            erro = QStringLiteral("CPF Inválido.");
        else if (d.size() == 14 && !ValidaCNPJ(d))
            erro = QStringLiteral("CNPJ Inválido.");
        if (!erro.isEmpty()) {
            dialogs().message(MessageKind::Information, erro, QStringLiteral("Informação"));
            edtCpfSocio->setFocus();
        }
    });

    connect(btnLogo, &QPushButton::clicked, this, &TfrmEmpresas::btnLogoClick);
    connect(btnCertificado, &QPushButton::clicked, this, &TfrmEmpresas::btnCertificadoClick);
    connect(btnPonto, &QPushButton::clicked, this, &TfrmEmpresas::btnPontoClick);
    connect(rgPonto, &kx::ui::RadioGroup::itemClicked, this, &TfrmEmpresas::rgPontoClick);
    connect(btnNatuj, &QPushButton::clicked, this, [this] { abreForm<TTF_Natuj>(1); });
    connect(btnCnae, &QPushButton::clicked, this, [this] { abreForm<TTF_CNAE>(1); });
    connect(btnCodRec, &QPushButton::clicked, this, [this] { abreForm<TTF_CRFGTS>(); });
    connect(btnCodGps, &QPushButton::clicked, this, [this] { abreForm<TTF_CRINSS>(); });
    connect(btnFpas, &QPushButton::clicked, this, [this] {
        abreForm<TTF_FPAS>();
        edtFpasExit();
    });
    connect(btnSindicato, &QPushButton::clicked, this, [this] { abreForm<TTF_Sindicato>(); });
    connect(btnSindTrab, &QPushButton::clicked, this, [this] { abreForm<TTF_Sindicato>(); });
    connect(btnLotacao, &QPushButton::clicked, this, [this] { abreForm<TOF_Lotacao>(); });
    connect(btnAmbiente, &QPushButton::clicked, this, [this] {
        AbreCCusto();
        abreForm<TOF_CCusto>();
    });
    connect(btnTomador, &QPushButton::clicked, this, [this] { abreForm<TPF_tomador>(); });
    connect(edtCnae, &QLineEdit::editingFinished, this, &TfrmEmpresas::edtCnaeExit);
    connect(edtFpas, &QLineEdit::editingFinished, this, &TfrmEmpresas::edtFpasExit);
    connect(edtCdSind, &QLineEdit::editingFinished, this, &TfrmEmpresas::edtFpasExit);
    connect(edtCdSindTrab, &QLineEdit::editingFinished, this, &TfrmEmpresas::edtFpasExit);
    connect(edtNatuj, &QLineEdit::editingFinished, this, &TfrmEmpresas::mostraDescricoes);
    connect(edtRazao, &QLineEdit::editingFinished, this, [this] {
        if (Modo == QLatin1String("N") && !edtRazao->text().trimmed().isEmpty())
            AbreSocio();
    });
    connect(chkICMS, &QCheckBox::clicked, this, &TfrmEmpresas::mostraPresumido);
    connect(chkISS, &QCheckBox::clicked, this, &TfrmEmpresas::mostraPresumido);
    for (kx::ui::DataGrid *g : {DBGridLotacao, DBGridCCusto, DBGridTomador})
        connect(g, &kx::ui::DataGrid::enterPressed, this, escolhe);
    for (kx::ui::DataGrid *g : {DBGridLotacao, DBGridTomador})
        connect(g, &QAbstractItemView::doubleClicked, this, escolhe);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        if (PageControl1->currentWidget() == TabCadastro)
            TabCadastroShow();
    });
    connect(PageControl2, &QTabWidget::currentChanged, this, [this](int) {
        if (PageControl2->currentWidget() == TabPessoal)
            TabPessoalShow();
        else if (PageControl2->currentWidget() == TabFiscal)
            TabFiscalShow();
    });
    // Combos and groups have no exit signal of their own.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antes, QWidget *agora) {
        auto dentro = [](QWidget *w, QWidget *x) { return x && (x == w || w->isAncestorOf(x)); };
        auto saiuDe = [&](QWidget *w) { return dentro(w, antes) && !dentro(w, agora); };
        if (saiuDe(cmbEstado))
            cmbEstadoExit();
        else if (saiuDe(rgGrupoESocial))
            rgGrupoESocialExit();
        else if (saiuDe(cmbCNF1))
            cmbCNF1Exit();
        else if (saiuDe(rgTipoSocio))
            rgTipoSocioExit();
    });
    colunasGrade(DBGrid1, {{QStringLiteral("COD_EMP"), QStringLiteral("CD.EMP.")},
                         {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("RAZAO SOCIAL")},
                         {QStringLiteral("CPF_CNPJ"), QString()},
                         {QStringLiteral("TELEFONES"), QString()},
                         {QStringLiteral("MICMS"), QStringLiteral("icm")},
                         {QStringLiteral("MISS"), QStringLiteral("iss")},
                         {QStringLiteral("MIPI"), QStringLiteral("ipi")},
                         {QStringLiteral("COD_TRIB"), QStringLiteral("TRIB.")},
                         {QStringLiteral("PMIC"), QStringLiteral("Pres(Mes/Trim.)")},
                         {QStringLiteral("CIDADE"), QString()},
                         {QStringLiteral("BAIRRO"), QString()},
                         {QStringLiteral("SMPG"), QString()}});
    connect(DM->OS_Empresas, &Dataset::currentChanged, this, [this] { mostraLogotipo(); });
}

TfrmEmpresas::~TfrmEmpresas() = default;

bool TfrmEmpresas::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == imgLogo) {
            btnLogoClick();
            return true;
        }
        if (watched == lblFap) {
            lblFapClick();
            return true;
        }
    }
    return kx::ui::Form::eventFilter(watched, event);
}

template <class F>
void TfrmEmpresas::abreForm(int tag)
{
    F form(this);
    form.setTag(tag);
    form.showModal();
}

QString TfrmEmpresas::razaoAtual() const
{
    return DM->OS_Empresas->isOpen() && !DM->OS_Empresas->isEmpty()
               ? DM->OS_Empresas->field(QStringLiteral("RAZAO_SOCIAL"))->asString()
               : QString();
}

void TfrmEmpresas::FormShow()
{
    Modo.clear();
    Dataset *emp = DM->OS_Empresas;
    EmpresaInicial = emp->isOpen() && !emp->isEmpty() ? emp->value(QStringLiteral("COD_EMP")) : QVariant();
    if (DM->OS_Variavel->isOpen() && !DM->OS_Variavel->isEmpty()) {
        const QVariant ordem = DM->OS_Variavel->value(QStringLiteral("ORDEM_EMPRESA"));
        if (!ordem.isNull() && ordem.toInt() >= 0 && ordem.toInt() < 4)
            rgOrdem->setItemIndex(ordem.toInt());
    }
    const struct
    {
        Dataset *ds;
        const char *sql;
    } listas[] = {
        {DM->TS_ATIV_SN, "select * from T_ATIV_SN\nORDER BY cod_sn"},
        {DM->OS_Sind, "select * from O_SIND\nORDER BY cdsind"},
        {DM->TS_CRFgts, "select * from T_CRFGTS\nORDER BY cod_rfgts"},
        {DM->TS_CRInss, "select * from T_CRINSS\nORDER BY cod_rinss"},
        {DM->TS_Lp, "select * from T_LP\nORDER BY cod_darf"},
        {DM->TS_Fpas, "select * from T_Fpas\nORDER BY cod_fpas"},
        {DM->TS_Cnae, "select * from T_CNAE\nORDER BY cod_cnae"},
        {DM->TS_Natuj, "select * from T_NATUJ\nORDER BY cod_natuj"},
    };
    for (const auto &l : listas) {
        kx::data::reabre(l.ds, {QString::fromLatin1(l.sql), {}});
        l.ds->recordCount();
    }
    if (!QServicos->isOpen())
        QServicos->open();
    cmbCodServ->setListSource(QServicos, QStringLiteral("COD_SERV"), QStringLiteral("LEGENDA"));
    if (Tag() != 1)
        AbreEmpresa();
    if (emp->isOpen() && !emp->isEmpty())
        AbreSocio();
    botoesPelaLista();
    if (Tag() == 1)
        DBGrid1->setFocus();
    else
        edtPes->setFocus();
}

void TfrmEmpresas::aplicaDireitos()
{
    Dataset *perm = DM->OS_Permissao;
    const bool pode = perm->isOpen()
        && !perm->lookup(QStringLiteral("COD_ROTINA"), {QStringLiteral("10")}, QStringLiteral("COD_ROTINA")).isNull();
    btnNov->setEnabled(pode);
    btnEdi->setEnabled(pode && btnEdi->isEnabled());
    btnExc->setEnabled(pode && btnExc->isEnabled());
}

void TfrmEmpresas::botoesPelaLista()
{
    const bool vazia = !DM->OS_Empresas->isOpen() || DM->OS_Empresas->isEmpty();
    for (QPushButton *b : {btnEdi, btnExc, btnPri, btnAnt, btnPro, btnUlt, btnRel})
        b->setEnabled(!vazia);
    btnNov->setEnabled(true);
    aplicaDireitos();
}

void TfrmEmpresas::AbreEmpresa()
{
    Dataset *emp = DM->OS_Empresas;
    Dataset *usuario = DM->OS_Usuario;
    const QVariant restrita = usuario && usuario->isOpen() && !usuario->isEmpty()
        ? usuario->value(QStringLiteral("COD_EMP")) : QVariant();
    kx::data::reabre(emp, consultaEmpresas(rgAtividade->itemIndex(), rgOrdem->itemIndex(), edtPes->text(), restrita));
    if (Tag() == 1) {
        emp->first();
        emp->next();
        if (emp->eof()) {
            emp->first();
            done(QDialog::Accepted);
            return;
        }
        emp->first();
    }
    if (EmpresaInicial.isValid() && !EmpresaInicial.isNull())
        emp->locate(QStringLiteral("COD_EMP"), EmpresaInicial);
}

void TfrmEmpresas::AbreSocio()
{
    kx::data::reabre(DM->OS_Socios, consultaSocios(DM->OS_Empresas->value(QStringLiteral("COD_EMP"))));
}

void TfrmEmpresas::AbreCCusto()
{
    kx::data::reabre(DM->OS_Ccusto, consultaCCusto(DM->OS_Empresas->value(QStringLiteral("COD_EMP"))));
}

void TfrmEmpresas::done(int result)
{
    if (m_fechando)
        return;
    m_fechando = true;
    Dataset *emp = DM->OS_Empresas;
    Dataset *var = DM->OS_Variavel;
    try {
        // A record left in the middle of an edit is not saved behind the user's back.
        if (emp->isOpen() && emp->state() != Dataset::State::Browse)
            emp->cancel();
        if (emp->isOpen() && !emp->isEmpty()) {
            AbreSocio();
            AbreCCusto();
        }
        if (!var->isOpen())
            var->open();
        if (!var->isEmpty()) {
            // Read again: another desk may have kept its own order since.
            if (var->state() == Dataset::State::Browse)
                var->refresh();
            var->edit();
            var->setValue(QStringLiteral("ORDEM_EMPRESA"), rgOrdem->itemIndex());
            var->post();
            DM->Tran_Main->commitRetaining();
        }
        DM->TS_Cnae->close();
        DM->TS_Lp->close();
    } catch (const DbError &e) {
        // The parameters row is not left half-edited for the next save.
        if (var->isOpen() && var->state() != Dataset::State::Browse)
            var->cancel();
        dialogs().message(MessageKind::Error, e.message());
    }
    kx::ui::Form::done(result);
}

void TfrmEmpresas::botoesSocios(bool edicao)
{
    PageSocios->setTabEnabled(PageSocios->indexOf(TabEdicao), edicao);
    PageSocios->setTabEnabled(PageSocios->indexOf(TabListagem), !edicao);
    PageSocios->setCurrentWidget(edicao ? TabEdicao : TabListagem);
    const bool vazia = !DM->OS_Socios->isOpen() || DM->OS_Socios->isEmpty();
    btnIncluirSocio->setEnabled(!edicao);
    btnAlterarSocio->setEnabled(!edicao && !vazia);
    btnExcluirSocio->setEnabled(!edicao && !vazia);
    btnSalvarSocio->setEnabled(edicao);
    btnCancelarSocio->setEnabled(edicao);
}

void TfrmEmpresas::mostraPesquisa()
{
    DBGrid1->setDataset(DM->OS_Empresas);
    PageControl2->setCurrentWidget(TabSocios);
    FormRegistro::mostraPesquisa();
    PanelTopo->setVisible(true);
    botoesPelaLista();
}

void TfrmEmpresas::novoRegistro()
{
    Modo = QStringLiteral("N");
    // The list lets go of the dataset while a record is edited: a grid that
    // follows the new row would post it before the user saved it.
    DBGrid1->setDataset(nullptr);
    try {
        DM->OS_Empresas->append();
    } catch (...) {
        DBGrid1->setDataset(DM->OS_Empresas);
        throw;
    }
}

void TfrmEmpresas::btnEdiClick()
{
    Dataset *emp = DM->OS_Empresas;
    if (!emp->isOpen() || emp->isEmpty())
        return;
    Modo = QStringLiteral("E");
    DBGrid1->setDataset(nullptr);
    FormRegistro::btnEdiClick();
    if (emp->state() == Dataset::State::Browse)
        mostraPesquisa(); // the row could not be put in edit: the message was shown
}

void TfrmEmpresas::iniciaEdicao(bool novo)
{
    Dataset *emp = DM->OS_Empresas;
    PanelTopo->setVisible(false);
    PageControl2->setCurrentWidget(TabSocios);
    if (novo) {
        rgRegime->setItemIndex(0);
        rgTributacao->setItemIndex(-1);
        MascaraAnterior.clear();
        cmbMascara->setEditText(QString());
        AbreSocio();
        botoesSocios(false);
        btnIncluirSocio->setEnabled(true);
        edtCodigo->setEnabled(true);
        // The record's grids belong to the new company, which has none yet.
        TabCadastroShow();
        return;
    }
    if (DM->TS_ATIV_SN->isOpen())
        DM->TS_ATIV_SN->locate(QStringLiteral("COD_SN"), emp->value(QStringLiteral("COD_SN")));
    MascaraAnterior = emp->field(QStringLiteral("MASCARA"))->asString();
    cmbMascara->setEditText(MascaraAnterior);
    const QString insc = PreparaSefip(emp->field(QStringLiteral("CPF_CNPJ"))->asString().trimmed());
    rgTipoInscricao->setItemIndex(insc.size() == 14 ? 0 : insc.size() == 11 ? 1 : -1);
    rgTributacao->setItemIndex(itemTributacao(emp->field(QStringLiteral("COD_TRIB"))->asString()));
    rgRegime->setItemIndex(emp->field(QStringLiteral("ATIVICO"))->asString().trimmed() == QLatin1String("Compe") ? 1 : 0);
    try {
        const QString trib = letraTributacao(rgTributacao->itemIndex());
        if (!trib.isEmpty())
            emp->setValue(QStringLiteral("COD_TRIB"), trib);
        if (emp->field(QStringLiteral("MQUINQUENIO"))->asString().trimmed().isEmpty())
            emp->setValue(QStringLiteral("MQUINQUENIO"), QStringLiteral("N"));
        if (emp->field(QStringLiteral("AMBIENTE"))->isNull())
            emp->setValue(QStringLiteral("AMBIENTE"), 0);
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
    mostraDescricaoSN();
    aplicaVisibilidadeFiscal();
    AbreSocio();
    botoesSocios(false);
    edtCodigo->setEnabled(false);
}

void TfrmEmpresas::antesGravar()
{
    Dataset *emp = DM->OS_Empresas;
    const QString recusa = recusaGravacao(emp->field(QStringLiteral("COD_TRIB"))->asString(),
                                          emp->field(QStringLiteral("COD_SN"))->asString());
    if (!recusa.isEmpty()) {
        dialogs().message(recusa == MsgSemCodigoSimples ? MessageKind::Information : MessageKind::Plain, recusa);
        throw Abort();
    }
    if (semTomadorComoCCusto(emp->field(QStringLiteral("CODREC"))->asString()))
        emp->setValue(QStringLiteral("MARCA_CCUSTO"), QStringLiteral("N"));
    const QString trib = letraTributacao(rgTributacao->itemIndex());
    if (!trib.isEmpty())
        emp->setValue(QStringLiteral("COD_TRIB"), trib);
    QString cnpj1, cnpj2;
    if (divideCnpj(emp->field(QStringLiteral("CPF_CNPJ"))->asString(), cnpj1, cnpj2)) {
        emp->setValue(QStringLiteral("CNPJ1"), cnpj1);
        emp->setValue(QStringLiteral("CNPJ2"), cnpj2);
    }
}

bool TfrmEmpresas::btnSalClick()
{
    Dataset *emp = DM->OS_Empresas;
    if (!emp->isOpen() || emp->state() == Dataset::State::Browse || !grava())
        return false;
    mostraPesquisa();
    Modo.clear();
    if (Tag() == 1)
        done(QDialog::Accepted);
    else
        edtPes->setFocus();
    return true;
}

void TfrmEmpresas::aposCancelar()
{
    Dataset *emp = DM->OS_Empresas;
    defineMascara(emp, "CPF_CNPJ", QString());
    defineMascara(emp, "INSCR_OBRA", QString());
    edtInscricao->setEditMask(QString());
    Modo.clear();
    emp->close();
    emp->open();
    emp->first();
}

void TfrmEmpresas::btnCanClick()
{
    FormRegistro::btnCanClick();
    edtPes->setFocus();
}

void TfrmEmpresas::btnExcClick()
{
    if (DM->OS_Empresas->isOpen() && !DM->OS_Empresas->isEmpty())
        Modo = QStringLiteral("X");
    FormRegistro::btnExcClick();
}

bool TfrmEmpresas::podeExcluir()
{
    const QStringList tabelas =
        tabelasComDadosDaEmpresa(DM->DB_Main, DM->Tran_Main, DM->OS_Empresas->value(QStringLiteral("COD_EMP")));
    if (tabelas.isEmpty())
        return true;
    dialogs().message(MessageKind::Warning, mensagemExclusaoRecusada(tabelas));
    return false;
}

void TfrmEmpresas::aposMovimento()
{
    AbreSocio();
}

void TfrmEmpresas::cmbMascaraExit()
{
    Dataset *emp = DM->OS_Empresas;
    if (!emp->isOpen() || emp->isEmpty())
        return;
    try {
        const QVariant cod = emp->value(QStringLiteral("COD_EMP"));
        EstadoMascara e;
        e.anterior = MascaraAnterior;
        e.digitada = cmbMascara->currentText();
        e.gravada = emp->field(QStringLiteral("MASCARA"))->asString();
        e.temPlano = empresaTemPlano(DM->DB_Main, DM->Tran_Main, cod);
        e.temLancamentos = e.temPlano && empresaTemLancamentos(DM->DB_Main, DM->Tran_Main, cod);
        const DecisaoMascara d = guardaMascara(e, dialogs());
        if (d.altera) {
            if (emp->state() == Dataset::State::Browse)
                emp->edit();
            emp->setValue(QStringLiteral("MASCARA"), d.mascara);
        }
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
}

void TfrmEmpresas::edtInscricaoExit()
{
    const ChecagemInscricao c = checaInscricao(edtInscricao->text());
    if (c.removeMascara) {
        defineMascara(DM->OS_Empresas, "CPF_CNPJ", QString());
        edtInscricao->setEditMask(QString());
        edtInscricao->clear();
        return;
    }
    // The warning never blocks a save, but it is always shown.
    if (!c.valido) {
        dialogs().message(MessageKind::Information, c.mensagem, QStringLiteral("Informação"));
        edtInscricao->setFocus();
    }
}

void TfrmEmpresas::aplicaVisibilidadeFiscal()
{
    Dataset *emp = DM->OS_Empresas;
    if (!emp->isOpen() || emp->isEmpty())
        return;
    const VisibilidadeFiscal v =
        visibilidadeFiscal(letraTributacao(rgTributacao->itemIndex()), chkICMS->isChecked(), chkISS->isChecked());
    for (QWidget *w : std::initializer_list<QWidget *>{edtCodAcesso, edtCpfResp, edtCodSN, edtCodSNSec, btnSNPrincipal,
                                                       btnSNSecundario, lblSNPrincipal, lblSNSecundario, lblNotaSN1,
                                                       lblNotaSN2})
        w->setVisible(v.simples);
    rgPorte->setVisible(v.porteERegimeIcms);
    rgRegimeIcms->setVisible(v.porteERegimeIcms);
    lblIrpjM->setVisible(v.presumidoComercio);
    lblIrpjS->setVisible(v.presumidoServico);
    chkMAINV->setVisible(v.presumido);
    chkPMIC->setVisible(v.presumido);
    chkAlserAlcom->setVisible(false);
}

void TfrmEmpresas::mostraDescricaoSN()
{
    auto descricao = [](const QString &cod) {
        if (cod.trimmed().isEmpty() || !DM->TS_ATIV_SN->isOpen())
            return QString();
        return DM->TS_ATIV_SN->lookup(QStringLiteral("COD_SN"), {cod}, QStringLiteral("DESCRICAO")).toString();
    };
    Dataset *emp = DM->OS_Empresas;
    if (!emp->isOpen() || emp->isEmpty())
        return;
    lblSNPrincipal->setText(descricao(emp->field(QStringLiteral("COD_SN"))->asString()));
    lblSNSecundario->setText(descricao(emp->field(QStringLiteral("COD_SN_SEC"))->asString()));
}

void TfrmEmpresas::btnSNClick(int tag)
{
    {
        TOF_SN sn(this);
        sn.setTag(tag);
        sn.showModal();
    }
    mostraDescricaoSN();
}

void TfrmEmpresas::SpeedButton2Click()
{
    AbreCCusto();
    TOF_CCusto cc(this);
    cc.setTag(0);
    cc.showModal();
}

void TfrmEmpresas::btnRelClick()
{
    TOR_Empresas rel(this);
    rel.showModal();
}

// --- partners ------------------------------------------------------------

void TfrmEmpresas::btnIncluirSocioClick()
{
    Dataset *emp = DM->OS_Empresas;
    if (Modo == QLatin1String("N")) {
        if (dialogs().ask(MessageKind::Confirmation,
                          QStringLiteral("Para incluir o sócio é necessário salvar o cadastro da empresa !!\r\n"
                                         "Confirma a inclusão da empresa ?"),
                          Button::Yes | Button::No)
            != Button::Yes)
            return;
        try {
            if (emp->state() != Dataset::State::Browse)
                emp->post();
            DM->Tran_Main->commitRetaining();
            emp->edit();
        } catch (const DbError &e) {
            // Without the company row a partner would belong to no company.
            kx::ui::showSaveError(e, QStringLiteral("Houve erro na gravação da empresa, favor verifique os dados\re "
                                                    "tente novamente"));
            return;
        }
    }
    botoesSocios(true);
    try {
        DM->OS_Socios->append();
        DM->OS_Socios->setValue(QStringLiteral("COD_EMP"), emp->value(QStringLiteral("COD_EMP")));
        DM->OS_Socios->setValue(QStringLiteral("ASSINA"), QStringLiteral("N"));
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
        botoesSocios(false);
        return;
    }
    rgTipoSocio->setItemIndex(-1);
    edtNomeSocio->setFocus();
}

void TfrmEmpresas::btnAlterarSocioClick()
{
    Dataset *soc = DM->OS_Socios;
    if (!soc->isOpen() || soc->isEmpty())
        return;
    botoesSocios(true);
    const QString gravado = soc->field(QStringLiteral("CPF"))->asString().trimmed();
    const QString numero = PreparaSefip(gravado);
    if (numero.size() == 14 && gravado.indexOf(QLatin1Char('/')) == 10) {
        rgTipoSocio->setItemIndex(1);
        edtCpfSocio->setEditMask(MascaraCnpj);
    } else if (numero.size() == 11) {
        rgTipoSocio->setItemIndex(0);
        edtCpfSocio->setEditMask(MascaraCpf);
    } else {
        rgTipoSocio->setItemIndex(-1);
    }
    edtInscInss->setEditMask(MascaraPis);
    try {
        soc->edit();
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
    edtNomeSocio->setFocus();
}

void TfrmEmpresas::btnSalvarSocioClick()
{
    Dataset *soc = DM->OS_Socios;
    try {
        if (soc->state() == Dataset::State::Browse)
            soc->edit();
        soc->setValue(QStringLiteral("COD_EMP"), DM->OS_Empresas->value(QStringLiteral("COD_EMP")));
        soc->post();
        DM->Tran_Main->commitRetaining();
    } catch (const Abort &) {
        return; // a box's refusal, already shown
    } catch (const DbError &e) {
        kx::ui::showSaveError(e, MsgErroGravacao);
        return;
    }
    edtCpfSocio->setEditMask(QString());
    botoesSocios(false);
}

void TfrmEmpresas::btnCancelarSocioClick()
{
    try {
        if (DM->OS_Socios->state() != Dataset::State::Browse)
            DM->OS_Socios->cancel();
        AbreSocio();
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
    botoesSocios(false);
}

void TfrmEmpresas::btnExcluirSocioClick()
{
    Dataset *soc = DM->OS_Socios;
    if (!soc->isOpen() || soc->isEmpty())
        return;
    if (!dialogs().confirm(QStringLiteral("Elimina o registro corrente ?")))
        return;
    try {
        soc->remove();
        DM->Tran_Main->commitRetaining();
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
    botoesSocios(false);
}

// --- record extras -------------------------------------------------------------

namespace {

// The list's current company, or null when the list is closed or empty.
Dataset *empresaAtual()
{
    Dataset *emp = DM->OS_Empresas;
    return emp->isOpen() && !emp->isEmpty() ? emp : nullptr;
}

// The company row in edit mode, for a value the form itself writes.
bool editaEmpresa()
{
    Dataset *emp = empresaAtual();
    if (emp && emp->state() == Dataset::State::Browse)
        emp->edit();
    return emp;
}

QString descricaoEm(Dataset *ds, const char *chave, const QString &valor, const char *resultado)
{
    if (valor.trimmed().isEmpty() || !ds->isOpen())
        return {};
    return ds->lookup(QString::fromLatin1(chave), {valor.trimmed()}, QString::fromLatin1(resultado)).toString();
}

QString numero(const QVariant &v)
{
    return v.isNull() ? QString() : QString::number(v.toDouble(), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

void TfrmEmpresas::btnLogoClick()
{
    const QString arquivo = dialogs().openFile(QStringLiteral("Capturar Logo"), QString(),
                                               QStringLiteral("Imagens (*.bmp *.jpg)|*.bmp;*.jpg|Todos|*.*"));
    if (arquivo.isEmpty())
        return;
    try {
        if (!editaEmpresa())
            return;
        const QByteArray bmp = logotipoDeArquivo(arquivo);
        DM->OS_Empresas->setValue(QStringLiteral("LOGOTIPO"), bmp.isEmpty() ? QVariant() : QVariant(bmp));
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
    mostraLogotipo();
}

void TfrmEmpresas::mostraLogotipo()
{
    Dataset *emp = DM->OS_Empresas;
    QPixmap logo;
    if (emp->isOpen() && !emp->isEmpty())
        logo.loadFromData(emp->field(QStringLiteral("LOGOTIPO"))->asBytes(), "BMP");
    imgLogo->setPixmap(logo);
}

void TfrmEmpresas::btnCertificadoClick()
{
    edtNumSerie->setFocus();
    kx::cert::SecretStore segredos;
    kx::cert::CertificateStore store(kx::KordexIni().certificateFolder(), &segredos);
    const QString serie = kx::cert::selectCertificate(store, nullptr, this);
    // Cancelling keeps the serial already recorded.
    if (serie.isEmpty())
        return;
    try {
        if (editaEmpresa())
            DM->OS_Empresas->setValue(QStringLiteral("NUM_SERIE"), serie);
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
}

void TfrmEmpresas::btnPontoClick()
{
    rgPonto->setVisible(!rgPonto->isVisible());
    rgPonto->setItemIndex(itemPonto(DM->OS_Empresas->field(QStringLiteral("PONTO"))->asString()));
}

void TfrmEmpresas::rgPontoClick(int item)
{
    rgPonto->setVisible(false);
    try {
        if (editaEmpresa())
            DM->OS_Empresas->setValue(QStringLiteral("PONTO"), codigoPonto(item));
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
}

void TfrmEmpresas::lblFapClick()
{
    kx::sys::openDocument(kx::KordexIni().fapAddress());
}

void TfrmEmpresas::cmbEstadoExit()
{
    Dataset *emp = empresaAtual();
    if (!emp)
        return;
    const QString uf = emp->field(QStringLiteral("ESTADO"))->asString().trimmed();
    defineMascara(emp, "INSCRICAO_ESTADUAL", MascaraIE(QStringLiteral("99999999999999999999"), uf));
    edtInscEstadual->link().refresh();
}

void TfrmEmpresas::edtCnaeExit()
{
    try {
        if (DM->OS_Empresas->state() != Dataset::State::Browse)
            sugereRiscoDoCnae(DM->OS_Empresas, DM->TS_Cnae);
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
    mostraDescricoes();
}

void TfrmEmpresas::edtFpasExit()
{
    try {
        if (DM->OS_Empresas->state() != Dataset::State::Browse)
            sugereTerceirosDoFpas(DM->OS_Empresas, DM->TS_Fpas);
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
}

void TfrmEmpresas::rgGrupoESocialExit()
{
    if (rgGrupoESocial->itemIndex() == 0)
        dialogs().showMessage(MsgGrupoESocial1);
}

void TfrmEmpresas::cmbCNF1Exit()
{
    // The combo shows the stored code's whole line; an unknown code leaves the text.
    const QString l = linhaClassificacao(DM->OS_Empresas->field(QStringLiteral("CNF1"))->asString());
    if (!l.isEmpty())
        cmbCNF1->setCurrentIndex(cmbCNF1->findText(l));
}

void TfrmEmpresas::mostraDescricoes()
{
    Dataset *emp = empresaAtual();
    if (!emp)
        return;
    lblNatuj->setText(descricaoEm(DM->TS_Natuj, "COD_NATUJ", emp->field(QStringLiteral("NATUJ"))->asString(),
                                  "DESCRICAO"));
    const QString cnae = emp->field(QStringLiteral("ATIVI"))->asString();
    lblCnae->setText(descricaoEm(DM->TS_Cnae, "COD_CNAE", cnae, "DESCRICAO"));
    lblCnaeFpas->setText(QStringLiteral("FPAS: ") + descricaoEm(DM->TS_Cnae, "COD_CNAE", cnae, "FPAS"));
    const QVariant grisco =
        cnae.trimmed().isEmpty() || !DM->TS_Cnae->isOpen()
            ? QVariant() : DM->TS_Cnae->lookup(QStringLiteral("COD_CNAE"), {cnae.trimmed()}, QStringLiteral("GRISCO"));
    const QVariant rat =
        cnae.trimmed().isEmpty() || !DM->TS_Cnae->isOpen()
            ? QVariant() : DM->TS_Cnae->lookup(QStringLiteral("COD_CNAE"), {cnae.trimmed()}, QStringLiteral("RAT"));
    lblCnaeGrisco->setText(QStringLiteral("Grau Risco: ") + numero(grisco));
    lblCnaeRat->setText(QStringLiteral("RAT: ") + numero(rat));
}

void TfrmEmpresas::mostraPresumido()
{
    Dataset *emp = empresaAtual();
    if (!emp)
        return;
    auto texto = [](const QString &cod) {
        Dataset *lp = DM->TS_Lp;
        if (cod.trimmed().isEmpty() || !lp->isOpen() || !lp->locate(QStringLiteral("COD_LP"), cod.trimmed()))
            return QString();
        return cod.trimmed() + QStringLiteral(" - ") + lp->field(QStringLiteral("DESCRICAO"))->asString().trimmed()
            + QStringLiteral("   IRPJ: ") + numero(lp->value(QStringLiteral("ALBC")))
            + QStringLiteral("   CSLL: ") + numero(lp->value(QStringLiteral("ALBC_CSLL")));
    };
    lblIrpjM->setText(texto(emp->field(QStringLiteral("CODIRPJM"))->asString()));
    lblIrpjS->setText(texto(emp->field(QStringLiteral("CODIRPJS"))->asString()));
    aplicaVisibilidadeFiscal();
}

void TfrmEmpresas::abreDoCadastro()
{
    const QVariant cod = DM->OS_Empresas->value(QStringLiteral("COD_EMP"));
    kx::data::reabre(DM->PS_Tomador, consultaTomadores(cod, 0));
    kx::data::reabre(DM->OS_Lotacao, consultaLotacoes(cod));
    AbreCCusto();
}

void TfrmEmpresas::TabCadastroShow()
{
    Dataset *emp = empresaAtual();
    if (!emp)
        return;
    try {
        abreDoCadastro();
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
    chkAtiva->setVisible(true);
    mostraDescricoes();
    mostraLogotipo();
    mostraPresumido();
}

void TfrmEmpresas::TabPessoalShow()
{
    try {
        if (DM->OS_Empresas->isOpen() && DM->OS_Empresas->state() != Dataset::State::Browse)
            sugereValoresPessoal(DM->OS_Empresas, DM->TS_Cnae);
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
}

void TfrmEmpresas::TabFiscalShow()
{
    mostraDescricaoSN();
    mostraPresumido();
    cmbCNF1Exit();
}

void TfrmEmpresas::rgRegimeClick()
{
    dialogs().showMessage(MsgMudancaRegime);
    const QString trib = letraTributacao(rgTributacao->itemIndex());
    try {
        if (!trib.isEmpty() && DM->OS_Empresas->state() != Dataset::State::Browse)
            DM->OS_Empresas->setValue(QStringLiteral("COD_TRIB"), trib);
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
    aplicaVisibilidadeFiscal();
    focusNextChild();
}

void TfrmEmpresas::rgTipoSocioExit()
{
    Dataset *soc = DM->OS_Socios;
    if (!soc->isOpen() || soc->state() == Dataset::State::Browse)
        return;
    const QString digitos = PreparaSefip(soc->field(QStringLiteral("CPF"))->asString().trimmed());
    int item = rgTipoSocio->itemIndex();
    try {
        if (item < 0)
            item = digitos.size() == 14 ? 1 : digitos.size() == 11 ? 0 : -1;
        else if (!digitos.isEmpty())
            soc->setValue(QStringLiteral("CPF"),
                          formataInscricao(digitos, item == 1 ? TipoInscricao::CNPJ : TipoInscricao::CPF));
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
    if (item >= 0)
        edtCpfSocio->setEditMask(item == 1 ? MascaraCnpj : MascaraCpf);
    edtCpfSocio->link().refresh();
}
